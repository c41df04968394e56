/*
 * Holds one copy of a page's unsaved document and decides, by comparing its revision with the
 * latest save of the same page load, whether it is still needed. keep() and note_saved() both make
 * that comparison, so a copy and a save may arrive in either order. take() hands the copy out and,
 * for a new page load, rebinds it to that load.
 */
#include "recovery_copy_store.h"

namespace vorla {

bool RecoveryCopyStore::saved_since(std::uint64_t generation, std::optional<DocumentRevision> revision) const {
  const auto saved = saved_.find(generation);
  // Equal revisions count as saved: after a save at revision 5, a copy at 5 is dropped and one at
  // 6 is kept.
  return revision && saved != saved_.end() && *revision <= saved->second.revision;
}

// Only a copy newer than the save gets here: an older one was let go.
std::optional<std::string> RecoveryCopyStore::saved_to() const {
  if (carried_saved_to_) return carried_saved_to_;
  const auto saved = saved_.find(generation_);
  // Without an identity, or with a different one, the save may belong to another document, so its
  // path is not offered.
  if (saved == saved_.end() || !identity_ || saved->second.identity != identity_) return std::nullopt;
  return saved->second.path;
}

void RecoveryCopyStore::keep(std::optional<std::string> copy, std::uint64_t generation,
                             std::optional<DocumentRevision> revision, std::optional<DocumentIdentity> identity) {
  if (saved_since(generation, revision)) copy.reset();
  copy_ = std::move(copy);
  generation_ = generation;
  revision_ = revision;
  identity_ = identity;
  carried_saved_to_.reset();
  holder_ = generation;
}

void RecoveryCopyStore::note_saved(std::uint64_t generation, DocumentSave save) {
  const auto [saved, added] = saved_.try_emplace(generation, save);
  // A save reported late does not undo a newer one: after revision 7, a save at 5 leaves 7 in
  // place.
  if (!added && save.revision >= saved->second.revision) saved->second = std::move(save);
  if (generation_ == generation && saved_since(generation_, revision_)) copy_.reset();
}

std::optional<TakenCopy> RecoveryCopyStore::take(std::uint64_t generation) {
  if (!copy_) return std::nullopt;
  if (generation != generation_) {
    // Must come before the assignments below, because saved_to() looks up the save by the old
    // generation_ and identity_.
    carried_saved_to_ = saved_to();
    generation_ = generation;
    revision_ = 0;
    identity_.reset();
  }
  return TakenCopy{*copy_, saved_to()};
}

void RecoveryCopyStore::note_brought_back(std::uint64_t generation) {
  if (copy_ && generation_ == generation) holder_ = generation;
}

}  // namespace vorla
