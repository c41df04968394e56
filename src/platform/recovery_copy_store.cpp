#include "recovery_copy_store.h"

#include <algorithm>

namespace vorla {

bool RecoveryCopyStore::saved_since(std::uint64_t generation, std::optional<DocumentRevision> revision) const {
  const auto saved = saved_.find(generation);
  return revision && saved != saved_.end() && *revision <= saved->second;
}

void RecoveryCopyStore::keep(std::optional<std::string> copy, std::uint64_t generation,
                             std::optional<DocumentRevision> revision) {
  if (saved_since(generation, revision)) copy.reset();
  copy_ = std::move(copy);
  generation_ = generation;
  revision_ = revision;
}

void RecoveryCopyStore::note_saved(std::uint64_t generation, DocumentRevision revision) {
  const auto [saved, added] = saved_.try_emplace(generation, revision);
  if (!added) saved->second = std::max(saved->second, revision);
  if (generation_ == generation && saved_since(generation_, revision_)) copy_.reset();
}

std::optional<std::string> RecoveryCopyStore::take(std::uint64_t generation) {
  if (copy_ && generation != generation_) {
    generation_ = generation;
    revision_ = 0;
  }
  return copy_;
}

}  // namespace vorla
