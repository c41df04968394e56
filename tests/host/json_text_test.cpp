#include "json_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

using nlohmann::json;
using vorla::check_json_text;
using vorla::format_json_text;
using vorla::parse_json_text;

namespace {

template <typename Read>
std::string failure_of(Read read, std::string_view text) {
  try {
    read(text);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "accepted";
}

std::string parse_failure(std::string_view text) { return failure_of(parse_json_text, text); }
std::string check_failure(std::string_view text) { return failure_of(check_json_text, text); }

}  // namespace

TEST(JsonText, FormatsPrettyWithSortedKeysAndNoFinalLineBreak) {
  const json value = json::parse(R"({"b":[1,{"y":null,"x":true}],"a":{},"c":[],"d":"关卡\n\"q\"\\","e":1.5,"f":-3})");
  EXPECT_EQ(format_json_text(value),
            "{\n"
            "  \"a\": {},\n"
            "  \"b\": [\n"
            "    1,\n"
            "    {\n"
            "      \"x\": true,\n"
            "      \"y\": null\n"
            "    }\n"
            "  ],\n"
            "  \"c\": [],\n"
            "  \"d\": \"关卡\\n\\\"q\\\"\\\\\",\n"
            "  \"e\": 1.5,\n"
            "  \"f\": -3\n"
            "}");
}

TEST(JsonText, FormatsScalarsAndEmptyContainersAlone) {
  EXPECT_EQ(format_json_text(nullptr), "null");
  EXPECT_EQ(format_json_text(json::object()), "{}");
  EXPECT_EQ(format_json_text(json::array()), "[]");
  EXPECT_EQ(format_json_text("\x01\t"), "\"\\u0001\\t\"");
}

TEST(JsonText, KeysSortByTheirBytes) {
  // Upper case before lower case, and multi-byte characters after every ASCII key.
  EXPECT_EQ(format_json_text(json::parse(R"({"中":1,"b":2,"B":3,"a":4})")),
            "{\n  \"B\": 3,\n  \"a\": 4,\n  \"b\": 2,\n  \"中\": 1\n}");
}

TEST(JsonText, RoundTripsThroughItsOwnForm) {
  const json value = json::parse(R"({"Wave":[[{"Type":"普通","Row":3}]],"P":0.25,"Big":18446744073709551615})");
  EXPECT_EQ(parse_json_text(format_json_text(value)), value);
}

TEST(JsonText, ADuplicateKeyKeepsItsLastValue) {
  EXPECT_EQ(parse_json_text(R"({"a":1,"b":2,"a":3})"), json::parse(R"({"a":3,"b":2})"));
}

TEST(JsonText, RefusesAnythingButOneValue) {
  const std::vector<std::string> refused = {"\xEF\xBB\xBF{}", "{} x",       "{}{}", "", "  ",
                                            "// note\n{}",    "{\"a\":1,}", "1e400"};
  for (const auto& text : refused) {
    const std::string failure = parse_failure(text);
    EXPECT_NE(failure, "accepted") << text;
    EXPECT_FALSE(failure.starts_with("[json.exception")) << failure;
  }
  EXPECT_TRUE(parse_failure("\xEF\xBB\xBF{}").starts_with("parse error at line 1, column 1: "));
  EXPECT_NE(parse_failure("{\n} x").find("line 2"), std::string::npos);
}

TEST(JsonText, AStringThatIsNotUtf8CannotBeWritten) {
  try {
    format_json_text(json{{"name", "a\xFF"}});
    FAIL() << "written";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "invalid UTF-8 byte at index 1: 0xFF");
  }
}

TEST(JsonText, RefusesANulByteAndWhatFollowsIt) {
  using namespace std::string_literals;
  EXPECT_EQ(parse_failure("{\"a\":1}\0{\"b\":2}"s),
            "parse error at line 1, column 8: a NUL byte is not allowed in JSON text");
  EXPECT_EQ(parse_failure("[\n\"x\0\"]"s), "parse error at line 2, column 3: a NUL byte is not allowed in JSON text");
}

TEST(JsonText, BoundsTheNesting) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(parse_json_text(nested(vorla::kMaxJsonDepth)).dump(), nested(vorla::kMaxJsonDepth));
  EXPECT_EQ(parse_failure(nested(vorla::kMaxJsonDepth + 1)),
            "parse error at line 1, column 513: nesting deeper than 512 levels");
  // Far past the bound, as a hostile file would be: refused, not a crash.
  EXPECT_NE(parse_failure(std::string(50000, '{')).find("nesting deeper"), std::string::npos);
  // Brackets inside strings are text, not nesting.
  EXPECT_EQ(parse_json_text("[\"" + std::string(1000, '[') + "\\\"\"]").at(0).get<std::string>().size(), 1001u);
}

TEST(JsonText, TheCheckTakesAndRefusesWhatTheParserDoesAndSaysWhy) {
  using namespace std::string_literals;
  const std::vector<std::string> texts = {"\xEF\xBB\xBF{}",
                                          "{} x",
                                          "{}{}",
                                          "",
                                          "// note\n{}",
                                          "{\"a\":1,}",
                                          "1e400",
                                          "[\"\\ud800\"]",
                                          "{\"a\":1}\0[]"s,
                                          std::string(600, '[') + std::string(600, ']'),
                                          "{\n} x",
                                          "[1, {\"a\": \"关卡\"}, null]",
                                          "{\"a\":1,\"a\":2}",
                                          "-0"};
  for (const auto& text : texts) EXPECT_EQ(check_failure(text), parse_failure(text)) << text;
}

TEST(JsonText, CompactingLeavesOutOnlyTheWhiteSpaceBetweenTokens) {
  EXPECT_EQ(vorla::compact_json_text("[\n  {\"a b\": \" \\\" \\\\ \\n\\t\",\r\n\t\"c\" : [ 1.50 , true ]}\n]"),
            "[{\"a b\":\" \\\" \\\\ \\n\\t\",\"c\":[1.50,true]}]");
  EXPECT_EQ(vorla::compact_json_text(" \"关卡 \" "), "\"关卡 \"");
}
