#include "recovery_copy_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vorla {
namespace {

// One thing the bridge hears: a copy kept, a save ended, a copy taken by a page.
struct Step {
  enum Kind { Keep, Save, Take } kind;
  std::uint64_t generation;
  std::optional<DocumentRevision> revision;
};

struct Case {
  const char* what;
  std::vector<Step> steps;
  bool held;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.what; }

class RecoveryCopyStoreCases : public ::testing::TestWithParam<Case> {};

TEST_P(RecoveryCopyStoreCases, HoldsACopyOnlyWhileItIsNewerThanWhatItsPageSaved) {
  RecoveryCopyStore store;
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Keep:
        store.keep("copy", step.generation, step.revision);
        break;
      case Step::Save:
        store.note_saved(step.generation, *step.revision);
        break;
      case Step::Take:
        store.take(step.generation);
        break;
    }
  }
  EXPECT_EQ(store.holds(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RecoveryCopyStoreCases,
    ::testing::Values(
        Case{"OlderCopyThenSave", {{Step::Keep, 1, 3}, {Step::Save, 1, 5}}, false},
        Case{"EqualCopyThenSave", {{Step::Keep, 1, 5}, {Step::Save, 1, 5}}, false},
        Case{"NewerCopyThenSave", {{Step::Keep, 1, 6}, {Step::Save, 1, 5}}, true},
        Case{"CopyOfAnotherPageThenSave", {{Step::Keep, 2, 1}, {Step::Save, 1, 5}}, true},
        Case{"SaveThenOlderCopy", {{Step::Save, 1, 5}, {Step::Keep, 1, 4}}, false},
        Case{"SaveThenEqualCopy", {{Step::Save, 1, 5}, {Step::Keep, 1, 5}}, false},
        Case{"SaveThenNewerCopy", {{Step::Save, 1, 5}, {Step::Keep, 1, 6}}, true},
        Case{"SaveThenCopyOfAnotherPage", {{Step::Save, 1, 5}, {Step::Keep, 2, 0}}, true},
        Case{"LaterSaveOfAnOlderRevisionLowersNothing",
             {{Step::Save, 1, 5}, {Step::Save, 1, 2}, {Step::Keep, 1, 4}},
             false},
        Case{"CopyWithoutRevisionThenSave", {{Step::Keep, 1, std::nullopt}, {Step::Save, 1, 5}}, true},
        Case{"TakenThenSavedByTheTakingPage", {{Step::Keep, 1, 7}, {Step::Take, 2, {}}, {Step::Save, 2, 0}}, false},
        Case{"TakenThenSavedByThePageThatWent", {{Step::Keep, 1, 7}, {Step::Take, 2, {}}, {Step::Save, 1, 9}}, true},
        Case{"TakenAfterTheTakingPageSavedIsKeptUntilItSavesAgain",
             {{Step::Save, 2, 3}, {Step::Keep, 1, 7}, {Step::Take, 2, {}}},
             true},
        Case{"TakenWithoutRevisionThenSaved",
             {{Step::Keep, 1, std::nullopt}, {Step::Take, 2, {}}, {Step::Save, 2, 0}},
             false},
        Case{"TakenByItsOwnPageThenAnOlderRevisionSaved",
             {{Step::Keep, 1, 7}, {Step::Take, 1, {}}, {Step::Save, 1, 5}},
             true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(RecoveryCopyStore, TakingHandsTheCopyBackAndKeepsIt) {
  RecoveryCopyStore store;
  EXPECT_EQ(store.take(1), std::nullopt);
  store.keep("{\"LevelName\":\"甲\"}", 1, 4);
  EXPECT_EQ(store.take(2), "{\"LevelName\":\"甲\"}");
  EXPECT_EQ(store.take(2), "{\"LevelName\":\"甲\"}");
  EXPECT_TRUE(store.holds());
}

TEST(RecoveryCopyStore, NoCopyDropsTheOneHeld) {
  RecoveryCopyStore store;
  store.keep("copy", 1, 4);
  store.keep(std::nullopt, 1, 5);
  EXPECT_FALSE(store.holds());
  EXPECT_EQ(store.take(1), std::nullopt);
}

}  // namespace
}  // namespace vorla
