#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vorla {

// The revision of a page's document: it only goes up within one page load, and starts again
// from 0 after a reload.
using DocumentRevision = double;
// Which document a page shows: it goes up within one page load whenever another document takes
// the open one's place (a file opened, a snapshot restored), and starts again after a reload.
using DocumentIdentity = double;

// A write of the page's document that the host finished: the state it wrote, and where.
struct DocumentSave {
  DocumentRevision revision;
  std::optional<DocumentIdentity> identity;
  std::string path;
};

// The copy handed back, and the file a save wrote of its document before the copy's letters were
// typed, when the page that saved did not live to take that path as the document's own.
struct TakenCopy {
  std::string text;
  std::optional<std::string> saved_to;

  bool operator==(const TakenCopy&) const = default;
};

// The page's recovery copy of its unsaved document, with the page load (generation) and the
// state of the document (revision, identity) it was taken at, and what each page load saved.
//
// The rules of a save, said here once: a copy no newer than a state its page saved holds nothing
// unsaved, so it is never handed back: a save drops it, and one that arrives after the save is
// not kept. A copy of the same document that is newer than the save (letters typed while it was
// written) is kept, and comes back under the path that save wrote, as the page would have named
// it had it heard the answer. A copy without a revision is never judged so.
//
// It also knows whether the page shown holds the copy's edits: a copy the page kept itself, or
// brought back after a reload. Until then (the page is starting, restoring, or gone) closing the
// window must not be left to the page, whose own document holds none of them.
class RecoveryCopyStore {
 public:
  // The copy the page of `generation` hands over at `revision` of document `identity`; nullopt
  // drops the one held.
  void keep(std::optional<std::string> copy, std::uint64_t generation, std::optional<DocumentRevision> revision,
            std::optional<DocumentIdentity> identity = std::nullopt);
  // The page of `generation` wrote its document.
  void note_saved(std::uint64_t generation, DocumentSave save);
  // The copy held, for the page of `generation`. It stays held; taken by a reloaded page, it is
  // now that page's revision 0, so any save that page makes lets it go.
  std::optional<TakenCopy> take(std::uint64_t generation);
  // The page of `generation`, which took the copy, has it in its document now.
  void note_brought_back(std::uint64_t generation);
  bool holds() const { return copy_.has_value(); }
  // Whether a copy is held whose edits the page of `generation` does not hold.
  bool lacked_by(std::uint64_t generation) const { return copy_ && holder_ != generation; }

 private:
  bool saved_since(std::uint64_t generation, std::optional<DocumentRevision> revision) const;
  std::optional<std::string> saved_to() const;

  std::optional<std::string> copy_;
  std::uint64_t generation_ = 0;
  std::optional<DocumentRevision> revision_;
  std::optional<DocumentIdentity> identity_;
  // The path of a save the copy's document had, carried over when a reloaded page took it.
  std::optional<std::string> carried_saved_to_;
  // The page load whose document holds the copy's edits.
  std::optional<std::uint64_t> holder_;
  // The latest state each page load saved.
  std::map<std::uint64_t, DocumentSave> saved_;
};

}  // namespace vorla
