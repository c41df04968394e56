#include "bridge_protocol.h"

#include <gtest/gtest.h>

#include "bridge_script.h"
#include "host_test_support.h"
#include "json_text.h"

namespace vorla {
namespace {

using nlohmann::json;

TEST(BridgeProtocol, TokensAreRandomAndInTheScript) {
  const std::string token = make_bridge_token();
  EXPECT_EQ(token.size(), 32u);
  EXPECT_NE(token, make_bridge_token());
  const std::string script = bridge_script(token);
  EXPECT_NE(script.find('"' + token + '"'), std::string::npos);
  EXPECT_NE(script.find("hostBridge"), std::string::npos);
}

// Whatever text the script holds, the host embeds its file's bytes as they are.
TEST(BridgeProtocol, TheEmbeddedScriptIsItsFileByteForByte) {
  EXPECT_EQ(kBridgeScript, testing::read_bytes(VORLA_BRIDGE_SCRIPT_JS));
}

TEST(BridgeProtocol, TheScriptIsCalledWithTheHostsSettings) {
  const std::string script = bridge_script("t0k");
  EXPECT_TRUE(script.starts_with(kBridgeScript));
  EXPECT_EQ(script.substr(kBridgeScript.size()), "({ token: \"t0k\", maxDepth: " + std::to_string(kMaxJsonDepth) +
                                                     ", partLength: " + std::to_string(kArgumentPartLength) + " });\n");
}

SentMessage message(std::optional<std::string> token, std::optional<std::string> name,
                    std::vector<SentArgument> arguments = {}) {
  return {std::move(token), std::move(name), std::move(arguments), std::nullopt};
}

TEST(BridgeProtocol, OnlyCallsCarryingTheTokenAreRead) {
  const auto call = read_bridge_call(message("t0k", "get_platform", {{"a", "1"}, {"b", "[\"中\"]"}}), "t0k");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->name, "get_platform");
  EXPECT_EQ(call->args, json({{"a", 1}, {"b", {"中"}}}));
  EXPECT_EQ(call->invalid_args, std::nullopt);
  EXPECT_EQ(read_bridge_call(message("t0k", "x"), "t0k")->args, json::object());
  EXPECT_EQ(read_bridge_call({"t0k", "x", std::nullopt, SentArgument{"args", "[1]"}}, "t0k")->args, json::array({1}));

  EXPECT_FALSE(read_bridge_call(message(std::nullopt, "get_platform"), "t0k"));
  EXPECT_FALSE(read_bridge_call(message("other", "get_platform"), "t0k"));
  EXPECT_FALSE(read_bridge_call(message("t0k", std::nullopt), "t0k"));
  EXPECT_FALSE(read_bridge_call({"t0k", "x", std::nullopt, std::nullopt}, "t0k"));
}

TEST(BridgeProtocol, AnArgumentTheHostCannotHoldIsNamedInTheCommandsInvalidArgsText) {
  const std::string deep = std::string(30000, '[') + std::string(30000, ']');
  struct Case {
    std::string name;
    SentArgument argument;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"greet",
       {"name", "\"a\\ud800\""},
       "invalid args `name` for command `greet`: parse error at line 1, column 9: syntax error while parsing value - "
       "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '\"a\\ud800\"'"},
      {"save_user_config",
       {"config", deep},
       "invalid args `config` for command `save_user_config`: parse error at line 1, column 513: nesting deeper "
       "than 512 levels"},
      {"plugin:fs|write_text_file",
       {"contents", std::nullopt},
       "invalid args `contents` for command `write_text_file`: the value cannot be written as JSON"},
  };
  for (const auto& [name, argument, expected] : cases) {
    const auto call = read_bridge_call(message("t0k", name, {{"path", "\"/a\""}, argument}), "t0k");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->invalid_args, expected);
  }
  // An argument array in place of the object is the one argument `args`.
  const auto array_call =
      read_bridge_call({"t0k", "greet", std::nullopt, SentArgument{"args", "[" + deep + "]"}}, "t0k");
  ASSERT_TRUE(array_call);
  EXPECT_EQ(array_call->invalid_args,
            "invalid args `args` for command `greet`: parse error at line 1, column 513: nesting deeper than 512 "
            "levels");
}

TEST(BridgeProtocol, AStringArgumentIsTakenAsItStands) {
  const auto call = read_bridge_call(
      message("t0k", "save_file_to_path", {{"filePath", "/a\"b", true}, {"content", "{not json \\u0041", true}}),
      "t0k");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->invalid_args, std::nullopt);
  EXPECT_EQ(call->args, json({{"filePath", "/a\"b"}, {"content", "{not json \\u0041"}}));
  const auto whole = read_bridge_call({"t0k", "greet", std::nullopt, SentArgument{"args", "中", true}}, "t0k");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->args, "中");
}

TEST(BridgeProtocol, RepliesAreEnvelopes) {
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::ok("windows"))), json({{"ok", true}, {"value", "windows"}}));
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::ok())), json({{"ok", true}, {"value", nullptr}}));
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::error("Command x not found"))),
            json({{"ok", false}, {"error", "Command x not found"}}));
  // A value answered as the text it was read from goes as that text.
  EXPECT_EQ(reply_envelope(CommandResult::ok_text("[\n  {\"b\": 1.50, \"a\": \"模板\"}\n]")),
            "{\"ok\":true,\"value\":[\n  {\"b\": 1.50, \"a\": \"模板\"}\n]}");
  // A text file that is not UTF-8 still answers, with replacement characters.
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::ok(std::string("a\xff"
                                                                     "b"))))["value"],
            "a\xEF\xBF\xBD"
            "b");
}

TEST(BridgeProtocol, AnswersAValueAsDeepAsTheHostAccepts) {
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_EQ(reply_envelope(CommandResult::ok(parse_json_text(deepest))), "{\"ok\":true,\"value\":" + deepest + "}");
}

TEST(BridgeProtocol, ALongAnswerIsCutIntoPartsBetweenCharacters) {
  EXPECT_EQ(answer_part_ends("short", 8), std::vector<std::size_t>{5});
  EXPECT_EQ(answer_part_ends("", 8), std::vector<std::size_t>{0});
  // "中" is three bytes: a cut never falls inside one.
  const std::string text = "ab中中cd中";
  EXPECT_EQ(answer_part_ends(text, 4), (std::vector<std::size_t>{2, 5, 9, 13}));  // "ab", "中", "中c", "d中"
  EXPECT_EQ(answer_part_ends(std::string(kAnswerPartBytes * 2 + 1, 'x')).size(), 3u);
}

TEST(BridgeProtocol, ThePullReplyNamesTheAnswerAndItsParts) {
  EXPECT_EQ(json::parse(pull_answer_reply("7", 40)), json({{"answer", "7"}, {"parts", 40}}));
}

}  // namespace
}  // namespace vorla
