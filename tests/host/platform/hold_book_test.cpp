/*
 * Checks the book of holds, which reads a growing text of JSON lines and tells which page calls to
 * hold and which held ones to let go. Each read is given the whole text so far and adds only the
 * new finished lines. A call then takes the first untaken hold that matches its kind and target,
 * and released answers by id. The last test covers how a page's command and arguments become the
 * call that is looked up.
 */
#include "hold_book.h"

#include <gtest/gtest.h>

#include <string>

namespace vorla {
namespace {

const PageCall kWriteA{CallKind::Write, "/docs/a.json"};
const PageCall kReadA{CallKind::Read, "/docs/a.json"};
const PageCall kWriteB{CallKind::Write, "/docs/b.json"};

// Builds one finished line, newline included. Nothing is escaped, so the arguments must not
// contain quotes or backslashes.
std::string hold_line(const char* command, const char* path, const char* at, const char* id) {
  return std::string(R"({"hold":")") + command + R"(","path":")" + path + R"(","at":")" + at + R"(","id":")" + id +
         "\"}\n";
}

TEST(HoldBook, EachLineHoldsTheFirstCallOfItsCommandAndPathOnce) {
  HoldBook book;
  std::string file = hold_line("write", "/docs/a.json", "start", "w1") +
                     hold_line("read", "/docs/a.json", "answer", "r1") +
                     hold_line("write", "/docs/a.json", "answer", "w2");
  book.read(file);
  // A take that finds no match uses up no line: w1 is still there for the next call.
  EXPECT_EQ(book.take(kWriteB), std::nullopt);  // another path
  const std::optional<Hold> first = book.take(kWriteA);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, "w1");
  EXPECT_EQ(first->at, HoldPoint::Start);
  EXPECT_EQ(first->call.target, "/docs/a.json");
  EXPECT_EQ(book.take(kWriteA)->id, "w2");  // the next line, the first one being taken
  EXPECT_EQ(book.take(kWriteA), std::nullopt);
  const std::optional<Hold> read = book.take(kReadA);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->id, "r1");
  EXPECT_EQ(read->at, HoldPoint::Answer);
  EXPECT_EQ(book.take(kReadA), std::nullopt);

  // Reading the grown file again adds only what is new: the lines taken stay taken.
  file += hold_line("write", "/docs/a.json", "start", "w3");
  // The text now holds w1, r1, w2 and w3. The first three were read and taken before, so only w3
  // is new.
  book.read(file);
  EXPECT_EQ(book.take(kWriteA)->id, "w3");
  EXPECT_EQ(book.take(kWriteA), std::nullopt);
}

// The first call comes before the line and goes free; the line then holds the next one.
TEST(HoldBook, ALineHoldsOnlyCallsThatBeginAfterItIsThere) {
  HoldBook book;
  book.read("");
  EXPECT_EQ(book.take(kWriteA), std::nullopt);
  book.read(hold_line("write", "/docs/a.json", "start", "w1"));
  EXPECT_EQ(book.take(kWriteA)->id, "w1");
}

// Releases are kept by id and need no hold line: w0 has none and still counts as released.
TEST(HoldBook, AReleaseLetsItsHoldGoWhereverItStands) {
  HoldBook book;
  std::string file = hold_line("write", "/docs/a.json", "start", "w1") + R"({"release":"w0"})"
                                                                         "\n";
  book.read(file);
  EXPECT_TRUE(book.released("w0"));  // released before any call took it
  EXPECT_FALSE(book.released("w1"));
  file += R"({"release":"w1"})"
          "\n";
  book.read(file);
  EXPECT_TRUE(book.released("w1"));
  EXPECT_FALSE(book.released("w2"));
}

TEST(HoldBook, AnUnfinishedLineWaitsAndAStrangeOneIsSkipped) {
  HoldBook book;
  const std::string line = hold_line("write", "/docs/a.json", "start", "w1");
  std::string file =
      "not json\n\n"
      R"({"hold":"rename","path":"/docs/a.json","at":"start","id":"x"})"
      "\n" +
      line.substr(0, 20);
  book.read(file);
  EXPECT_EQ(book.take(kWriteA), std::nullopt);
  // The rest completes the line, which must now be read from its beginning; had the fragment been
  // used up, w1 would be lost.
  file += line.substr(20);
  book.read(file);
  EXPECT_EQ(book.take(kWriteA)->id, "w1");
}

// Passing true skips t1, which holds at the start, and takes t2, which holds at the answer. The
// skipped t1 is not used up: a call without the flag still gets it.
TEST(HoldBook, ACallLineHoldsTheFirstCallOfThatName) {
  HoldBook book;
  book.read(R"({"hold":"call","name":"bridge|take_recovery_copy","at":"start","id":"t1"})"
            "\n"
            R"({"hold":"call","name":"bridge|take_recovery_copy","at":"answer","id":"t2"})"
            "\n");
  const PageCall take{CallKind::Named, "bridge|take_recovery_copy"};
  EXPECT_EQ(book.take({CallKind::Named, "load_options"}), std::nullopt);
  // A call answered on the main loop passes over the holds at a start.
  EXPECT_EQ(book.take(take, true)->id, "t2");
  EXPECT_EQ(book.take(take, true), std::nullopt);
  EXPECT_EQ(book.take(take)->id, "t1");
}

// The path is kept as sent, dots included, so a hold line must spell it the same way. A read whose
// path is not a string, like the number 5, goes by its command name, as do calls whose arguments
// are no object.
TEST(PageCallOf, NamesFileReadsAndWritesByTheirPathsAsSentAndOtherCallsByName) {
  const nlohmann::json args = {{"path", "docs/../a.json"}, {"contents", "x"}};
  EXPECT_EQ(page_call_of("plugin:fs|write_text_file", args), (PageCall{CallKind::Write, "docs/../a.json"}));
  EXPECT_EQ(page_call_of("plugin:fs|read_text_file", args), (PageCall{CallKind::Read, "docs/../a.json"}));
  EXPECT_EQ(page_call_of("plugin:fs|read_dir", args), (PageCall{CallKind::Named, "plugin:fs|read_dir"}));
  EXPECT_EQ(page_call_of("plugin:fs|read_text_file", {{"path", 5}}),
            (PageCall{CallKind::Named, "plugin:fs|read_text_file"}));
  EXPECT_EQ(page_call_of("load_options", nlohmann::json::array()), (PageCall{CallKind::Named, "load_options"}));
}

}  // namespace
}  // namespace vorla
