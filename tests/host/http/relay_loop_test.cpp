#include "relay_loop.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "http_request_command.h"
#include "local_server.h"

using nlohmann::json;
using vorla::CommandResult;
using vorla::start_http_request;
using vorla::http::HttpOptions;
using vorla::http::ProxySettings;
using vorla::http::RelayBounds;
using vorla::http::RelayLoop;
using vorla::http::testing::http_answer;
using vorla::http::testing::LocalServer;
using vorla::http::testing::ReceivedRequest;
using namespace std::chrono_literals;

namespace {

HttpOptions options_with_limit(std::chrono::milliseconds total_time) {
  HttpOptions options;
  options.limits.connect_timeout = 2s;
  options.limits.total_time = total_time;
  options.proxies = ProxySettings{};
  return options;
}

// The answer of one call started on `loop`, to wait for: its text, or "error: " and the error.
std::shared_future<std::string> started(RelayLoop& loop, const std::string& url,
                                        const HttpOptions& options = options_with_limit(5s)) {
  auto answered = std::make_shared<std::promise<std::string>>();
  std::shared_future<std::string> answer = answered->get_future().share();
  start_http_request({{"url", url}}, options, loop, [answered](CommandResult result) {
    answered->set_value(result.is_ok() ? result.value().get<std::string>() : "error: " + result.error_text());
  });
  return answer;
}

std::string waited(const std::shared_future<std::string>& answer) {
  EXPECT_EQ(answer.wait_for(20s), std::future_status::ready);
  return answer.get();
}

bool answered(const std::shared_future<std::string>& answer) {
  return answer.wait_for(0s) == std::future_status::ready;
}

std::optional<std::string> silent(const ReceivedRequest&) { return std::nullopt; }

vorla::http::testing::Handler answering(std::string body) {
  return [body](const ReceivedRequest&) -> std::optional<std::string> { return http_answer(200, body); };
}

}  // namespace

TEST(RelayLoop, ACallIsAnsweredWhileEarlierOnesWaitForASilentServer) {
  LocalServer never_answers(silent);
  LocalServer healthy(answering("fine"));
  RelayLoop loop;
  std::vector<std::shared_future<std::string>> waiting;
  for (int i = 0; i < 8; ++i) waiting.push_back(started(loop, never_answers.url("/hang"), options_with_limit(3s)));
  EXPECT_EQ(waited(started(loop, healthy.url("/ok"))), "fine");
  for (const auto& answer : waiting) EXPECT_FALSE(answered(answer));
  for (const auto& answer : waiting) {
    EXPECT_EQ(waited(answer), "error: HTTP请求失败: error sending request for url (" + never_answers.url("/hang") +
                                  "): operation timed out: no complete answer within 3 seconds");
  }
}

TEST(RelayLoop, RefusesACallPastTheBoundOfCallsInProgressAtOnce) {
  LocalServer never_answers(silent);
  LocalServer healthy(answering("fine"));
  RelayLoop loop(RelayBounds{.max_calls = 2});
  const auto first = started(loop, never_answers.url(), options_with_limit(1s));
  const auto second = started(loop, never_answers.url(), options_with_limit(1s));
  const auto third = started(loop, healthy.url());
  ASSERT_TRUE(answered(third));
  EXPECT_EQ(third.get(), "error: HTTP请求失败: too many requests in progress: at most 2 at once");
  waited(first);
  waited(second);
  EXPECT_EQ(waited(started(loop, healthy.url())), "fine");
}

TEST(RelayLoop, FailsACallWhoseBodyWouldPassWhatAllCallsMayHoldTogether) {
  LocalServer large(answering(std::string(2000, 'x')));
  LocalServer small(answering(std::string(800, 'y')));
  RelayLoop loop(RelayBounds{.max_calls = 8, .max_body_bytes = 1000});
  EXPECT_EQ(waited(started(loop, large.url())),
            "error: 读取响应内容失败: request or response body error: the responses of the requests in progress "
            "would together hold more than 1000 bytes");
  // What the failed call held was given back.
  EXPECT_EQ(waited(started(loop, small.url())), std::string(800, 'y'));
  EXPECT_EQ(waited(started(loop, small.url())), std::string(800, 'y'));
}
