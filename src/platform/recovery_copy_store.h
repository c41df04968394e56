#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vorla {

// The revision of a page's document: it only goes up within one page load, and starts again
// from 0 after a reload.
using DocumentRevision = double;

// The page's recovery copy of its unsaved document, with the page load (generation) and the
// document revision it was taken at, and what each page load has saved. A copy no newer than a
// state its page saved holds nothing unsaved, so it is never handed back: a save drops it, and
// one that arrives after the save is not kept. A copy without a revision is never judged so.
class RecoveryCopyStore {
 public:
  // The copy the page of `generation` hands over at `revision`; nullopt drops the one held.
  void keep(std::optional<std::string> copy, std::uint64_t generation, std::optional<DocumentRevision> revision);
  // The page of `generation` saved its document at `revision`.
  void note_saved(std::uint64_t generation, DocumentRevision revision);
  // The copy held, for the page of `generation`. It stays held; taken by a reloaded page, it is
  // now that page's revision 0, so any save that page makes lets it go.
  std::optional<std::string> take(std::uint64_t generation);
  bool holds() const { return copy_.has_value(); }

 private:
  bool saved_since(std::uint64_t generation, std::optional<DocumentRevision> revision) const;

  std::optional<std::string> copy_;
  std::uint64_t generation_ = 0;
  std::optional<DocumentRevision> revision_;
  // The latest revision each page load saved.
  std::map<std::uint64_t, DocumentRevision> saved_;
};

}  // namespace vorla
