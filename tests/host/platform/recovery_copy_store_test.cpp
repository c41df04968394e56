/*
 * Exercises the store that holds one recovery copy of a document across page loads. Pages are told
 * apart by a generation number; a copy is kept with its revision and document identity, and saves
 * reported later or earlier decide whether it is still needed. Taking a copy hands it to a page
 * without removing it, and the page reports separately when it has brought the copy back. The
 * table tests replay short sequences of these calls, since the outcome depends on their order.
 */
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
  // Empty for a copy whose revision is unknown. A Save step must carry a value because the test
  // dereferences it; a Take step ignores it.
  std::optional<DocumentRevision> revision;
};

// The name in what also becomes the generated test name, so it must be unique and made of letters,
// digits or underscores.
struct Case {
  const char* what;
  std::vector<Step> steps;
  bool held;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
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
        // The identity is left empty here: whether a copy is held does not need it, only the path
        // a copy comes back under does.
        store.note_saved(step.generation, {*step.revision, std::nullopt, "/d/a.json"});
        break;
      case Step::Take:
        store.take(step.generation);
        break;
    }
  }
  EXPECT_EQ(store.holds(), GetParam().held);
}

// Within one page load revisions decide: a save at 5 drops copies at 3 or 5 and leaves 6, and a
// later save at 2 does not lower that mark. Across loads they are not comparable, so a save by
// page 1 leaves page 2's copy at revision 1 alone. Once page 2 takes page 1's copy at 7, its next
// save releases it, even at revision 0, while a save it made before taking does not. A page that
// takes its own copy stays under the revision rule: 7 survives a save at 5.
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
        Case{"TakenAfterTheTakingPageSavedIsKept", {{Step::Save, 2, 3}, {Step::Keep, 1, 7}, {Step::Take, 2, {}}}, true},
        Case{"TakenAfterTheTakingPageSavedIsLetGoWhenItSavesAgain",
             {{Step::Save, 2, 3}, {Step::Keep, 1, 7}, {Step::Take, 2, {}}, {Step::Save, 2, 3}},
             false},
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
  const TakenCopy taken{"{\"LevelName\":\"甲\"}", std::nullopt};
  EXPECT_EQ(store.take(2), taken);
  // The second take returns the same copy, so a page that fails after taking it has not used it
  // up.
  EXPECT_EQ(store.take(2), taken);
  EXPECT_TRUE(store.holds());
}

// Keeping nullopt means that there is nothing to recover any more; it clears the older copy and
// does not leave it in place.
TEST(RecoveryCopyStore, NoCopyDropsTheOneHeld) {
  RecoveryCopyStore store;
  store.keep("copy", 1, 4);
  store.keep(std::nullopt, 1, 5);
  EXPECT_FALSE(store.holds());
  EXPECT_EQ(store.take(1), std::nullopt);
}

// A copy newer than a save of its document comes back under the path the save wrote; a copy of
// another document (one opened or restored after the save) keeps its own.
struct SavedToCase {
  const char* what;
  DocumentIdentity copy_identity;
  // Empty when the save does not know which document it wrote; such a save matches no copy.
  std::optional<DocumentIdentity> saved_identity;
  std::uint64_t taken_by;
  std::optional<std::string> saved_to;
};

void PrintTo(const SavedToCase& test, std::ostream* out) { *out << test.what; }

class RecoveryCopySavedTo : public ::testing::TestWithParam<SavedToCase> {};

TEST_P(RecoveryCopySavedTo, NamesTheFileASaveOfItsDocumentWrote) {
  const SavedToCase& test = GetParam();
  RecoveryCopyStore store;
  // Revision 6 is above the save at 5, so the copy outlives the save in each case and only the
  // path can differ.
  store.keep("copy", 1, 6, test.copy_identity);
  store.note_saved(1, {5, test.saved_identity, "/d/fork.json"});
  const TakenCopy expected{"copy", test.saved_to};
  EXPECT_EQ(store.take(test.taken_by), expected);
  // Taken again, by the same page or the next one, it keeps that path.
  EXPECT_EQ(store.take(test.taken_by + 1), expected);
}

// Identity 2 saved as 2 gives the path, whichever page takes the copy; 3 against 2 and 2 against
// an unknown document give none.
INSTANTIATE_TEST_SUITE_P(Saves, RecoveryCopySavedTo,
                         ::testing::Values(SavedToCase{"SameDocumentTakenByAReloadedPage", 2, 2, 2, "/d/fork.json"},
                                           SavedToCase{"SameDocumentTakenByItsOwnPage", 2, 2, 1, "/d/fork.json"},
                                           SavedToCase{"AnotherDocument", 3, 2, 2, std::nullopt},
                                           SavedToCase{"SaveOfUnknownDocument", 2, std::nullopt, 2, std::nullopt}),
                         [](const ::testing::TestParamInfo<SavedToCase>& info) {
                           return std::string(info.param.what);
                         });

// Both identities are 2, but the save came from page load 1 and the copy from load 2. Identities
// are matched within one load only, so no path is named.
TEST(RecoveryCopyStore, ASaveOfAnotherPageLoadNamesNoFile) {
  RecoveryCopyStore store;
  store.note_saved(1, {5, 2, "/d/fork.json"});
  store.keep("copy", 2, 6, 2);
  EXPECT_EQ(store.take(3), (TakenCopy{"copy", std::nullopt}));
}

TEST(RecoveryCopyStore, AKeptCopyNamesNoFileOfAnEarlierCopysSave) {
  RecoveryCopyStore store;
  store.keep("first", 1, 6, 2);
  store.note_saved(1, {5, 2, "/d/fork.json"});
  EXPECT_EQ(store.take(2), (TakenCopy{"first", "/d/fork.json"}));
  // The path belongs to the copy, not to the store: replacing the first copy must drop
  // "/d/fork.json" with it.
  store.keep("second", 2, 1, 1);
  EXPECT_EQ(store.take(3), (TakenCopy{"second", std::nullopt}));
}

// Whether the page shown holds the copy's edits: one it kept itself, or one it took and brought
// back; a page that is starting or restoring does not.
TEST(RecoveryCopyStore, IsLackedByAPageUntilItBringsTheCopyBack) {
  RecoveryCopyStore store;
  // With no copy held there is nothing a page could lack.
  EXPECT_FALSE(store.lacked_by(1));
  store.keep("copy", 1, 4);
  EXPECT_FALSE(store.lacked_by(1));
  EXPECT_TRUE(store.lacked_by(2));
  store.note_brought_back(2);  // it has not taken it yet
  EXPECT_TRUE(store.lacked_by(2));
  store.take(2);
  // Taking is not enough, since the page may still be restoring; only the note after the take
  // settles it.
  EXPECT_TRUE(store.lacked_by(2));
  store.note_brought_back(2);
  EXPECT_FALSE(store.lacked_by(2));
  EXPECT_TRUE(store.lacked_by(3));
  // Dropping the copy ends the question for later pages as well.
  store.keep(std::nullopt, 3, 1);
  EXPECT_FALSE(store.lacked_by(4));
}

}  // namespace
}  // namespace vorla
