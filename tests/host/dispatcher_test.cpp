#include "dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "command_args.h"
#include "host_test_support.h"

using nlohmann::json;
using vorla::CommandArgs;
using vorla::CommandResult;
using vorla::dispatch_command;
using vorla::testing::call;
using vorla::testing::error_of;
using vorla::testing::HostFixture;
using vorla::testing::value_of;

namespace {

const std::vector<std::string> kSyncNames = {
    "greet",
    "get_platform",
    "load_default_data",
    "load_default_config",
    "load_options",
    "load_templates",
    "save_file_to_path",
    "show_save_confirm_dialog",
    "save_zombie_distribution_templates",
    "load_zombie_distribution_templates",
    "save_user_config",
    "load_user_config",
    "save_cache_data",
    "load_cache_data",
    "save_config_snapshot",
    "load_config_snapshot",
};

using Dispatcher = HostFixture;

// Collects the answer of an asynchronous call and the thread it came from.
struct AsyncAnswer {
  std::promise<std::pair<CommandResult, std::thread::id>> promise;
  std::future<std::pair<CommandResult, std::thread::id>> future = promise.get_future();

  vorla::Responder responder() {
    return [this](CommandResult result) { promise.set_value({std::move(result), std::this_thread::get_id()}); };
  }
  std::pair<CommandResult, std::thread::id> wait() {
    EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return future.get();
  }
};

}  // namespace

TEST_F(Dispatcher, KnowsTheSeventeenNamesExactly) {
  const json args = {{"name", "n"},   {"filePath", (dir.path() / "f").string()},
                     {"content", ""}, {"action", ""},
                     {"config", 1},   {"data", 1},
                     {"snapshot", 1}, {"templates", 1}};
  for (const auto& name : kSyncNames) EXPECT_TRUE(call(env, name, args).has_value()) << name;

  std::vector<std::string> near_misses = {"", "Greet", "unknown", "http_request ", "Http_request", "http_reques"};
  for (const auto& name : kSyncNames) {
    std::string upper = name;
    upper.back() = static_cast<char>(std::toupper(upper.back()));
    near_misses.insert(near_misses.end(), {upper, name + "s", name.substr(0, name.size() - 1), " " + name});
  }
  for (const auto& name : near_misses) {
    bool answered = false;
    EXPECT_FALSE(dispatch_command(env, name, args, [&](CommandResult) { answered = true; })) << name;
    EXPECT_FALSE(answered) << name;
  }
}

TEST_F(Dispatcher, RejectsABadArgumentBeforeTheBodyRuns) {
  bool prompted = false;
  env.save_prompt = [&](const std::string&, const std::string&) {
    prompted = true;
    return vorla::SaveChoice::Save;
  };
  const std::string file = (dir.path() / "level.json").string();
  struct Case {
    std::string command;
    json args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"save_file_to_path",
       {{"filePath", file}},
       "invalid args `content` for command `save_file_to_path`: command save_file_to_path missing required key "
       "content"},
      {"save_file_to_path", json::object(),
       "invalid args `filePath` for command `save_file_to_path`: command save_file_to_path missing required key "
       "filePath"},
      {"save_file_to_path",
       {{"filePath", file}, {"content", nullptr}},
       "invalid args `content` for command `save_file_to_path`: invalid type: null, expected a string"},
      {"greet", {{"name", 7}}, "invalid args `name` for command `greet`: invalid type: integer `7`, expected a string"},
      {"save_user_config",
       {{"Config", 1}},
       "invalid args `config` for command `save_user_config`: command save_user_config missing required key config"},
      {"show_save_confirm_dialog",
       {{"action", false}},
       "invalid args `action` for command `show_save_confirm_dialog`: invalid type: boolean `false`, expected a "
       "string"},
      {"save_cache_data", json::array(),
       "invalid args `data` for command `save_cache_data`: command save_cache_data expected a value for key data but "
       "the IPC call used a bytes payload"},
  };
  for (const auto& [command, args, error] : cases) EXPECT_EQ(error_of(call(env, command, args)), error);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(env.app_data_dir));
  EXPECT_FALSE(prompted);
  EXPECT_EQ(out.str(), "");
}

TEST_F(Dispatcher, AcceptsAnyJsonForTheStoredValues) {
  EXPECT_EQ(value_of(call(env, "save_user_config", {{"config", nullptr}, {"other", 1}})), nullptr);
  EXPECT_EQ(value_of(call(env, "load_user_config")), nullptr);
}

TEST_F(Dispatcher, AnswersGreetAndPlatformItself) {
  const std::string greeting = value_of(call(env, "greet", {{"name", "Ada"}}));
  EXPECT_NE(greeting.find("Ada"), std::string::npos);
  EXPECT_TRUE(greeting.starts_with("Hello, ")) << greeting;
  for (const json& args :
       {json::object(), json{{"a", 1}, {"b", {1, 2}}, {"platform", "android"}}, json::array(), json(nullptr)}) {
    EXPECT_EQ(value_of(call(env, "get_platform", args)), "windows") << args.dump();
  }
}

TEST_F(Dispatcher, HandsHttpRequestItsResponderAndReturnsAtOnce) {
  std::vector<std::pair<json, vorla::Responder>> started;
  env.http_request = [&started](const json& args, vorla::Responder respond) {
    started.emplace_back(args, std::move(respond));
  };
  AsyncAnswer first;
  AsyncAnswer second;
  EXPECT_TRUE(dispatch_command(env, "http_request", {{"url", "a"}}, first.responder()));
  EXPECT_TRUE(dispatch_command(env, "http_request", {{"url", "b"}}, second.responder()));
  EXPECT_EQ(first.future.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  ASSERT_EQ(started.size(), 2u);
  std::thread([&] {
    for (auto& [args, respond] : started) respond(CommandResult::ok(args.at("url")));
  }).join();
  const auto [result_a, thread_a] = first.wait();
  const auto [result_b, thread_b] = second.wait();
  EXPECT_EQ(result_a.value(), "a");
  EXPECT_EQ(result_b.value(), "b");
  EXPECT_NE(thread_a, std::this_thread::get_id());
}

TEST_F(Dispatcher, HttpRequestFailuresBecomeTheCallsAnswer) {
  struct Case {
    std::function<void(const json&, vorla::Responder)> body;
    std::string error;
  };
  const std::vector<Case> cases = {
      {[](const json&, const vorla::Responder&) { throw std::runtime_error("boom"); }, "HTTP请求失败: boom"},
      {[](const json&, const vorla::Responder&) { throw 42; }, "HTTP请求失败: unknown error"},
      {[](const json& args, const vorla::Responder&) { CommandArgs("http_request", args).required_string("url"); },
       "invalid args `url` for command `http_request`: command http_request missing required key url"},
      {[](const json&, const vorla::Responder& respond) { respond(CommandResult::error("不支持的HTTP方法")); },
       "不支持的HTTP方法"},
      {nullptr, "HTTP请求失败: no HTTP client is available"},
  };
  for (const auto& [body, error] : cases) {
    env.http_request = body;
    AsyncAnswer answer;
    EXPECT_TRUE(dispatch_command(env, "http_request", json::object(), answer.responder()));
    EXPECT_EQ(answer.wait().first.error_text(), error);
  }
}
