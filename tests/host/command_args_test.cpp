/*
 * Checks how a command's arguments are read from JSON and the exact text of each rejection. A
 * reader is built from the command's name and its arguments, and each typed read either answers
 * the value or throws InvalidArgs. The tests turn that exception into its text, so accepted and
 * rejected reads are compared as plain strings. The optional reads treat null like a missing key,
 * while the required reads tell the two apart.
 */
#include "command_args.h"

#include <gtest/gtest.h>

using nlohmann::json;
using vorla::CommandArgs;
using vorla::InvalidArgs;

namespace {

// Runs one read and answers the text of its rejection, or "accepted" when nothing was thrown, so a
// missing rejection shows as a readable mismatch. Other exceptions pass through and fail the test.
std::string rejection(const std::function<void()>& read) {
  try {
    read();
  } catch (const InvalidArgs& error) {
    return error.what();
  }
  return "accepted";
}

}  // namespace

TEST(CommandArgs, RejectsWithTheBridgeText) {
  struct Case {
    json args;
    std::string expected;
  };
  // The texts name the JSON type found: 5 and -2 are both integers, 1.5 is a floating point, and
  // lists and objects appear as sequence and map without their content. The last two rows are
  // about the arguments as a whole: a list is taken for a bytes payload, while a bare string just
  // lacks the key.
  const std::vector<Case> cases = {
      {json::object(), "invalid args `name` for command `greet`: command greet missing required key name"},
      {json{{"name", 5}}, "invalid args `name` for command `greet`: invalid type: integer `5`, expected a string"},
      {json{{"name", -2}}, "invalid args `name` for command `greet`: invalid type: integer `-2`, expected a string"},
      {json{{"name", 1.5}},
       "invalid args `name` for command `greet`: invalid type: floating point `1.5`, expected a string"},
      {json{{"name", nullptr}}, "invalid args `name` for command `greet`: invalid type: null, expected a string"},
      {json{{"name", true}},
       "invalid args `name` for command `greet`: invalid type: boolean `true`, expected a string"},
      {json{{"name", json::array()}},
       "invalid args `name` for command `greet`: invalid type: sequence, expected a string"},
      {json{{"name", json::object()}}, "invalid args `name` for command `greet`: invalid type: map, expected a string"},
      {json::array(),
       "invalid args `name` for command `greet`: command greet expected a value for key name but the IPC call used a "
       "bytes payload"},
      {json("text"), "invalid args `name` for command `greet`: command greet missing required key name"},
  };
  for (const auto& [args, expected] : cases) {
    CommandArgs reader("greet", args);
    EXPECT_EQ(rejection([&] { reader.required_string("name"); }), expected) << args.dump();
  }
}

TEST(CommandArgs, OptionalArgumentsMayBeAbsentOrNull) {
  // "method" is present but null, "body" and "headers" are absent; all three read as nullopt.
  CommandArgs reader("http_request", json{{"method", nullptr}, {"url", "x"}});
  EXPECT_EQ(reader.optional_string("method"), std::nullopt);
  EXPECT_EQ(reader.optional_string("body"), std::nullopt);
  EXPECT_EQ(reader.optional_string_map("headers"), std::nullopt);
  EXPECT_EQ(reader.required_string("url"), "x");
}

TEST(CommandArgs, ANumberMayBeAnyJsonNumber) {
  // Integers of either sign are widened to double, but the string "7" is not converted.
  CommandArgs reader("write_text_file", json{{"a", 7}, {"b", -2}, {"c", 1.5}, {"d", nullptr}, {"e", "7"}});
  EXPECT_EQ(reader.optional_number("a"), 7.0);
  EXPECT_EQ(reader.optional_number("b"), -2.0);
  EXPECT_EQ(reader.optional_number("c"), 1.5);
  EXPECT_EQ(reader.optional_number("d"), std::nullopt);
  EXPECT_EQ(reader.optional_number("missing"), std::nullopt);
  EXPECT_EQ(rejection([&] { reader.optional_number("e"); }),
            "invalid args `e` for command `write_text_file`: invalid type: string \"7\", expected a number");
}

TEST(CommandArgs, HeaderValuesMustAllBeStrings) {
  CommandArgs good("http_request", json{{"headers", {{"b", "2"}, {"a", "1"}}}});
  // The map is ordered by key, so "a" comes first although "b" was written first.
  EXPECT_EQ(good.optional_string_map("headers")->begin()->first, "a");
  CommandArgs bad("http_request", json{{"headers", {{"a", 1}}}});
  // The text names the argument `headers`, not the entry "a" whose value is wrong.
  EXPECT_EQ(rejection([&] { bad.optional_string_map("headers"); }),
            "invalid args `headers` for command `http_request`: invalid type: integer `1`, expected a string");
  // An empty list is still a list and does not pass for an empty map.
  CommandArgs list("http_request", json{{"headers", json::array()}});
  EXPECT_EQ(rejection([&] { list.optional_string_map("headers"); }),
            "invalid args `headers` for command `http_request`: invalid type: sequence, expected a map");
}

TEST(CommandArgs, AnyJsonAcceptsNullButNotAMissingKey) {
  CommandArgs reader("save_user_config", json{{"config", nullptr}});
  // Null is a value here and is handed over, so a page can store it; only the missing key below is
  // rejected.
  EXPECT_TRUE(reader.required_any("config").is_null());
  CommandArgs missing("save_user_config", json::object());
  EXPECT_EQ(rejection([&] { missing.required_any("config"); }),
            "invalid args `config` for command `save_user_config`: command save_user_config missing required key "
            "config");
}
