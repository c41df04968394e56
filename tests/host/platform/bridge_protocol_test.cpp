#include "bridge_protocol.h"

#include <gtest/gtest.h>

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

TEST(BridgeProtocol, OnlyCallsCarryingTheTokenAreRead) {
  const auto call = read_bridge_call({{"token", "t0k"}, {"cmd", "get_platform"}, {"args", {{"a", 1}}}}, "t0k");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->name, "get_platform");
  EXPECT_EQ(call->args, json({{"a", 1}}));
  EXPECT_EQ(read_bridge_call({{"token", "t0k"}, {"cmd", "x"}}, "t0k")->args, json::object());

  EXPECT_FALSE(read_bridge_call({{"cmd", "get_platform"}, {"args", json::object()}}, "t0k"));
  EXPECT_FALSE(read_bridge_call({{"token", "other"}, {"cmd", "get_platform"}}, "t0k"));
  EXPECT_FALSE(read_bridge_call({{"token", "t0k"}, {"cmd", 5}}, "t0k"));
  EXPECT_FALSE(read_bridge_call(json::array({"t0k", "get_platform"}), "t0k"));
}

TEST(BridgeProtocol, RepliesAreEnvelopes) {
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::ok("windows"))), json({{"ok", true}, {"value", "windows"}}));
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::ok())), json({{"ok", true}, {"value", nullptr}}));
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::error("Command x not found"))),
            json({{"ok", false}, {"error", "Command x not found"}}));
  // A text file that is not UTF-8 still answers, with replacement characters.
  EXPECT_EQ(json::parse(reply_envelope(CommandResult::ok(std::string("a\xff"
                                                                     "b"))))["value"],
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace vorla
