#include "http_request_command.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>

#include "local_server.h"

using nlohmann::json;
using vorla::CommandResult;
using vorla::http_request_command;
using vorla::http::HttpOptions;
using vorla::http::ProxySettings;
using vorla::http::testing::http_answer;
using vorla::http::testing::LocalServer;
using vorla::http::testing::ReceivedRequest;
using vorla::http::testing::ThrowawayAuthority;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

// Short limits, and no proxy from the environment that runs the tests.
HttpOptions test_options() {
  HttpOptions options;
  options.limits.connect_timeout = 2s;
  options.limits.total_time = 5s;
  options.proxies = ProxySettings{};
  return options;
}

// The answer text, or "error: " and the error text.
std::string outcome(const json& args, const HttpOptions& options = test_options()) {
  const CommandResult result = http_request_command(args, options);
  return result.is_ok() ? result.value().get<std::string>() : "error: " + result.error_text();
}

// Echoes the request line, the headers in order and the body.
std::optional<std::string> echo(const ReceivedRequest& request) {
  std::string text = request.method + " " + request.target + "\n";
  for (const auto& [name, value] : request.headers) text += name + ": " + value + "\n";
  return http_answer(200, text + "\n" + request.body);
}

vorla::http::testing::Handler answering(int status, std::string body, std::vector<std::string> header_lines = {}) {
  return [=](const ReceivedRequest&) -> std::optional<std::string> { return http_answer(status, body, header_lines); };
}

json with_url(json args, const std::string& url) {
  args["url"] = url;
  return args;
}

}  // namespace

TEST(HttpRequestCommand, SendsTheMethodHeadersAndBodyAsGiven) {
  LocalServer server(echo);
  const std::string answer = outcome({{"url", server.url("/path?q=1")},
                                      {"method", "post"},
                                      {"headers", {{"X-Token", "abc"}, {"X-Text", "中文"}}},
                                      {"body", "{\"a\":1}"}});
  EXPECT_EQ(answer.substr(0, answer.find('\n')), "POST /path?q=1");
  EXPECT_NE(answer.find("\nx-token: abc\n"), std::string::npos) << answer;
  EXPECT_NE(answer.find("\nx-text: 中文\n"), std::string::npos) << answer;
  EXPECT_NE(answer.find("\naccept: */*\n"), std::string::npos) << answer;
  EXPECT_TRUE(answer.ends_with("\n\n{\"a\":1}")) << answer;
  const ReceivedRequest received = server.requests().at(0);
  EXPECT_FALSE(received.has_header("content-type"));
  EXPECT_FALSE(received.has_header("user-agent"));
  EXPECT_FALSE(received.has_header("accept-encoding"));
  EXPECT_FALSE(received.has_header("expect"));
}

TEST(HttpRequestCommand, SendsTheTargetAsTheUrlIsSerialised) {
  LocalServer server(echo);
  const std::string answer = outcome({{"url", server.url("/a|b/./c/../d e?x={y}`\\|&z=中#fragment")}});
  EXPECT_EQ(answer.substr(0, answer.find('\n')), "GET /a|b/d%20e?x={y}`\\|&z=%E4%B8%AD");
}

TEST(HttpRequestCommand, AGetCarriesAGivenBodyAndAbsentMethodMeansGet) {
  LocalServer server(echo);
  EXPECT_TRUE(outcome({{"url", server.url("/a")}, {"method", nullptr}, {"body", "payload"}}).ends_with("\n\npayload"));
  EXPECT_TRUE(outcome({{"url", server.url("/b")}, {"method", "Delete"}}).starts_with("DELETE /b\n"));
  EXPECT_TRUE(outcome({{"url", server.url("/c")}, {"headers", json::object()}}).starts_with("GET /c\n"));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].body, "payload");
  EXPECT_FALSE(requests[0].has_header("content-type"));
}

TEST(HttpRequestCommand, ACallersAcceptReplacesTheDefault) {
  LocalServer server(echo);
  outcome({{"url", server.url()}, {"headers", {{"Accept", "application/json"}}}});
  EXPECT_EQ(server.requests().at(0).header_values("accept"), std::vector<std::string>{"application/json"});
}

TEST(HttpRequestCommand, RefusesBeforeSendingAnything) {
  LocalServer server(echo);
  const std::string url = server.url("/x");
  const std::vector<std::pair<json, std::string>> cases = {
      {json::object(),
       "error: invalid args `url` for command `http_request`: command http_request missing required key url"},
      {{{"url", nullptr}},
       "error: invalid args `url` for command `http_request`: invalid type: null, expected a string"},
      {{{"url", url}, {"headers", {{"a", 1}}}},
       "error: invalid args `headers` for command `http_request`: invalid type: integer `1`, expected a string"},
      {{{"url", url}, {"method", "HEAD"}}, "error: 不支持的HTTP方法"},
      {{{"url", url}, {"method", ""}}, "error: 不支持的HTTP方法"},
      {{{"url", "nowhere"}, {"method", "OPTIONS"}}, "error: 不支持的HTTP方法"},
      {{{"url", url}, {"headers", {{"x-a", "line\nfeed"}}}},
       "error: HTTP请求失败: builder error: failed to parse header value"},
      {{{"url", url}, {"headers", {{"bad name", "x"}}}},
       "error: HTTP请求失败: builder error: invalid HTTP header name"},
      {{{"url", "127.0.0.1/x"}}, "error: HTTP请求失败: builder error: relative URL without a base"},
      {{{"url", "ftp://127.0.0.1/x"}},
       "error: HTTP请求失败: builder error for url (ftp://127.0.0.1/x): URL scheme is not allowed"},
  };
  for (const auto& [args, expected] : cases) EXPECT_EQ(outcome(args), expected) << args.dump();
  EXPECT_TRUE(server.requests().empty());
}

TEST(HttpRequestCommand, ErrorStatusesAnswerWithTheirBody) {
  LocalServer not_found(answering(404, "<html>not here</html>", {"content-type: text/html"}));
  LocalServer failing(answering(500, "<h1>broken</h1>"));
  EXPECT_EQ(outcome({{"url", not_found.url()}}), "<html>not here</html>");
  EXPECT_EQ(outcome({{"url", failing.url()}}), "<h1>broken</h1>");
}

TEST(HttpRequestCommand, DecodesTheBodyByTheFirstContentType) {
  const std::vector<std::tuple<std::vector<std::string>, std::string, std::string>> cases = {
      {{}, "\xE4\xB8\xAD", "中"},
      {{"content-type: text/plain"}, "\xE4\xB8\xAD", "中"},
      {{"content-type: text/plain; charset=gbk"}, "\xD6\xD0\xCE\xC4", "中文"},
      {{"Content-Type: text/plain;Charset=GBK", "content-type: text/plain; charset=utf-8"}, "\xD6\xD0", "中"},
      {{"content-type: text/plain; charset=no-such"}, "ok", "ok"},
      {{"content-type: text/plain; charset=iso-2022-kr"}, "abc", "\uFFFD"},
      {{"content-type: text/plain; charset=utf-8"}, "\xFF\xFEh\0i\0"s, "hi"},
      {{"content-type: text/plain"},
       "a\xFF"
       "b",
       "a\uFFFDb"},
      {{"content-type: application/json"}, "", ""},
  };
  for (const auto& [header_lines, body, text] : cases) {
    LocalServer server(answering(200, body, header_lines));
    EXPECT_EQ(outcome({{"url", server.url()}}), text) << testing::PrintToString(header_lines);
  }
}

TEST(HttpRequestCommand, FollowsNineRedirectsButNotTen) {
  // /hop/<n> redirects to /hop/<n+1> until <n> reaches the end the query names.
  LocalServer server([](const ReceivedRequest& request) -> std::optional<std::string> {
    const std::size_t query = request.target.find("?end=");
    const int hop = std::stoi(request.target.substr(5, query - 5));
    const int end = std::stoi(request.target.substr(query + 5));
    if (hop >= end) return http_answer(200, "arrived at " + std::to_string(hop));
    return http_answer(302, "", {"location: /hop/" + std::to_string(hop + 1) + "?end=" + std::to_string(end)});
  });
  EXPECT_EQ(outcome({{"url", server.url("/hop/1?end=10")}}), "arrived at 10");
  EXPECT_EQ(outcome({{"url", server.url("/hop/1?end=11")}}), "error: HTTP请求失败: error following redirect for url (" +
                                                                 server.url("/hop/10?end=11") +
                                                                 "): too many redirects");
  EXPECT_EQ(server.requests().size(), 20u);
}

TEST(HttpRequestCommand, RedirectsChangeMethodAndBodyAsTheirStatusSays) {
  LocalServer server([](const ReceivedRequest& request) -> std::optional<std::string> {
    if (request.target == "/302") return http_answer(302, "", {"location: /echo"});
    if (request.target == "/307") return http_answer(307, "", {"location: /echo"});
    if (request.target == "/301-without-location") return http_answer(301, "moved, but where?");
    return echo(request);
  });
  const json post = {{"method", "POST"}, {"body", "data"}, {"headers", {{"content-type", "text/plain"}}}};
  const std::string after_302 = outcome(with_url(post, server.url("/302")));
  EXPECT_TRUE(after_302.starts_with("GET /echo\n")) << after_302;
  EXPECT_TRUE(after_302.ends_with("\n\n")) << after_302;
  EXPECT_EQ(after_302.find("content-type"), std::string::npos) << after_302;
  EXPECT_NE(after_302.find("\nreferer: " + server.url("/302") + "\n"), std::string::npos) << after_302;
  const std::string after_307 = outcome(with_url(post, server.url("/307")));
  EXPECT_TRUE(after_307.starts_with("POST /echo\n")) << after_307;
  EXPECT_TRUE(after_307.ends_with("\n\ndata")) << after_307;
  EXPECT_EQ(outcome({{"url", server.url("/301-without-location")}}), "moved, but where?");
}

TEST(HttpRequestCommand, ARedirectToAnotherPortDropsTheAuthorization) {
  LocalServer target(echo);
  LocalServer origin(answering(302, "", {"location: " + target.url("/landed")}));
  const std::string answer =
      outcome({{"url", origin.url("/start")}, {"headers", {{"Authorization", "Bearer secret"}, {"X-Keep", "1"}}}});
  EXPECT_TRUE(answer.starts_with("GET /landed\n")) << answer;
  EXPECT_EQ(answer.find("authorization"), std::string::npos) << answer;
  EXPECT_NE(answer.find("\nx-keep: 1\n"), std::string::npos) << answer;
  EXPECT_EQ(origin.requests().at(0).header_values("authorization"), std::vector<std::string>{"Bearer secret"});
}

TEST(HttpRequestCommand, CredentialsInTheUrlBecomeBasicAuthorizationAndAreNeverShown) {
  LocalServer server(echo);
  const std::string with_credentials = "http://user:pa%20ss@127.0.0.1:" + std::to_string(server.port()) + "/private";
  const std::string answer = outcome({{"url", with_credentials}});
  EXPECT_NE(answer.find("\nauthorization: Basic dXNlcjpwYSBzcw==\n"), std::string::npos) << answer;
  EXPECT_TRUE(answer.starts_with("GET /private\n")) << answer;

  // Nothing listens on the port of a server that has stopped.
  std::uint16_t closed_port = 0;
  { closed_port = LocalServer(echo).port(); }
  const std::string error = outcome({{"url", "http://user:secret@127.0.0.1:" + std::to_string(closed_port) + "/"}});
  EXPECT_TRUE(error.starts_with("error: HTTP请求失败: error sending request for url (http://127.0.0.1:" +
                                std::to_string(closed_port) + "/): error trying to connect: tcp connect error"))
      << error;
  EXPECT_EQ(error.find("secret"), std::string::npos);
}

TEST(HttpRequestCommand, GoesThroughTheChosenProxyWithItsCredentials) {
  LocalServer proxy(echo);
  HttpOptions options = test_options();
  options.proxies->for_http =
      std::get<vorla::http::Url>(vorla::http::parse_url("http://agent:pw@127.0.0.1:" + std::to_string(proxy.port())));
  const std::string answer = outcome({{"url", "http://service.invalid/levels"}}, options);
  EXPECT_TRUE(answer.starts_with("GET http://service.invalid/levels\n")) << answer;
  EXPECT_EQ(proxy.requests().at(0).header_values("proxy-authorization"),
            std::vector<std::string>{"Basic YWdlbnQ6cHc="});
}

TEST(HttpRequestCommand, ReportsProxyTunnelFailuresWithoutTheProxysPassword) {
  const std::vector<std::pair<int, std::string>> cases = {
      {407, "error trying to connect: proxy authentication required"},
      {403, "error trying to connect: unsuccessful tunnel"},
  };
  for (const auto& [status, cause] : cases) {
    LocalServer proxy(answering(status, ""));
    HttpOptions options = test_options();
    options.proxies->for_https = std::get<vorla::http::Url>(
        vorla::http::parse_url("http://agent:hidden@127.0.0.1:" + std::to_string(proxy.port())));
    EXPECT_EQ(outcome({{"url", "https://service.invalid/levels"}}, options),
              "error: HTTP请求失败: error sending request for url (https://service.invalid/levels): " + cause);
    const ReceivedRequest connect = proxy.requests().at(0);
    EXPECT_EQ(connect.method + " " + connect.target, "CONNECT service.invalid:443");
    EXPECT_EQ(connect.header_values("proxy-authorization"), std::vector<std::string>{"Basic YWdlbnQ6aGlkZGVu"});
  }
}

TEST(HttpRequestCommand, TrustsOnlyTheBuiltInAuthorities) {
  const ThrowawayAuthority authority;
  // Were the system's store consulted, these would make it accept the authority.
  setenv("SSL_CERT_FILE", authority.authority_file().c_str(), 1);
  setenv("SSL_CERT_DIR", authority.authority_file().c_str(), 1);
  LocalServer server(answering(200, "secret page"), authority.server());
  const std::string refused = outcome({{"url", server.url("/")}});
  EXPECT_TRUE(refused.starts_with("error: HTTP请求失败: error sending request for url (" + server.url("/") +
                                  "): error trying to connect"))
      << refused;
  HttpOptions trusting = test_options();
  trusting.extra_root_certificates = authority.authority_pem();
  EXPECT_EQ(outcome({{"url", server.url("/")}}, trusting), "secret page");
}

TEST(HttpRequestCommand, ASilentServerFailsAtTheTimeLimit) {
  LocalServer server([](const ReceivedRequest&) { return std::optional<std::string>(); });
  HttpOptions options = test_options();
  options.limits.total_time = 300ms;
  const auto started = std::chrono::steady_clock::now();
  const std::string answer = outcome({{"url", server.url("/slow")}}, options);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
  EXPECT_EQ(answer, "error: HTTP请求失败: error sending request for url (" + server.url("/slow") +
                        "): operation timed out: no complete answer within 0.3 seconds");
}

TEST(HttpRequestCommand, ABodyPastTheSizeLimitFails) {
  LocalServer server(answering(200, std::string(5000, 'x')));
  HttpOptions options = test_options();
  options.limits.max_body_bytes = 1000;
  EXPECT_EQ(outcome({{"url", server.url("/big")}}, options),
            "error: 读取响应内容失败: request or response body error: response body larger than 1000 bytes");
}

TEST(HttpRequestCommand, ABodyThatBreaksOffIsAReadFailure) {
  LocalServer server([](const ReceivedRequest&) -> std::optional<std::string> {
    return "HTTP/1.1 200 OK\r\ncontent-length: 100\r\nconnection: close\r\n\r\nonly part";
  });
  const std::string answer = outcome({{"url", server.url()}});
  EXPECT_TRUE(
      answer.starts_with("error: 读取响应内容失败: request or response body error: "
                         "error reading a body from connection"))
      << answer;
}

TEST(HttpRequestCommand, AnAnswerThatIsNotHttpFailsBeforeTheBody) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"hello there\r\n\r\n", "invalid HTTP version parsed"},
      {"", "connection closed before message completed"},
  };
  for (const auto& [raw, cause] : cases) {
    LocalServer server([raw](const ReceivedRequest&) -> std::optional<std::string> { return raw; });
    const std::string answer = outcome({{"url", server.url()}});
    EXPECT_TRUE(
        answer.starts_with("error: HTTP请求失败: error sending request for url (" + server.url() + "): " + cause))
        << answer;
  }
}

TEST(HttpRequestCommand, TwoCallsAtOnceEachGetTheirOwnAnswer) {
  // Each answer waits until both requests have arrived, so they must be in flight together.
  std::mutex mutex;
  std::condition_variable both_arrived;
  int arrived = 0;
  LocalServer server([&](const ReceivedRequest& request) -> std::optional<std::string> {
    std::unique_lock lock(mutex);
    ++arrived;
    both_arrived.notify_all();
    both_arrived.wait_for(lock, 3s, [&] { return arrived == 2; });
    return http_answer(200, arrived == 2 ? "answer to " + request.target : "alone");
  });
  auto first = std::async(std::launch::async, [&] { return outcome({{"url", server.url("/one")}}); });
  auto second = std::async(std::launch::async, [&] { return outcome({{"url", server.url("/two")}}); });
  EXPECT_EQ(first.get(), "answer to /one");
  EXPECT_EQ(second.get(), "answer to /two");
}

TEST(HttpRequestCommand, ATimeOutAfterTheHeadIsAReadFailure) {
  LocalServer server([](const ReceivedRequest&) -> std::optional<std::string> {
    return "HTTP/1.1 200 OK\r\ncontent-length: 100\r\n\r\nonly part";
  });
  server.hold_connections_after_answering();
  HttpOptions options = test_options();
  options.limits.total_time = 500ms;
  EXPECT_EQ(outcome({{"url", server.url()}}, options),
            "error: 读取响应内容失败: request or response body error: operation timed out: no complete answer within "
            "0.5 seconds");
}

TEST(HttpRequestCommand, TheRelayAloneFramesTheBody) {
  LocalServer server(echo);
  const std::string smuggled = "GET /second HTTP/1.1\r\nhost: 127.0.0.1\r\n\r\n";
  for (const json& framing : {json{{"Content-Length", "0"}}, json{{"transfer-encoding", "chunked"}}}) {
    outcome({{"url", server.url("/first")}, {"method", "POST"}, {"headers", framing}, {"body", smuggled}});
  }
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const ReceivedRequest& received : requests) {
    EXPECT_EQ(received.target, "/first");
    EXPECT_EQ(received.header_values("content-length"), std::vector<std::string>{std::to_string(smuggled.size())});
    EXPECT_FALSE(received.has_header("transfer-encoding"));
    EXPECT_EQ(received.body, smuggled);
  }
}

TEST(HttpRequestCommand, RefusesAHeadThatIsNotValidHttp) {
  std::string many_fields = "HTTP/1.1 200 OK\r\n";
  for (int i = 0; i < 101; ++i) many_fields += "x-field-" + std::to_string(i) + ": a\r\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"HTTP/1.1 200 OK\r\ncontent-length: 5\r\ncontent-length: 6\r\n\r\nhello!", "invalid content-length parsed"},
      {"HTTP/1.1 200 OK\r\ncontent-length: 5, 12\r\n\r\nhello, and more", "invalid content-length parsed"},
      {"HTTP/1.1 200 OK\r\ncontent-length: +5\r\n\r\nhello", "invalid content-length parsed"},
      {"HTTP/1.1 200 OK\r\ncontent-length: \r\n\r\nhello", "invalid content-length parsed"},
      {"HTTP/1.1 200 OK\r\ncontent-length: 0x5\r\n\r\nhello", "invalid content-length parsed"},
      {many_fields + "content-length: 0\r\n\r\n", "message head is too large"},
      {"HTTP/1.1 200 OK\r\nx-big: " + std::string(300 << 10, 'a') + "\r\ncontent-length: 0\r\n\r\n",
       "message head is too large"},
  };
  for (const auto& [raw, cause] : cases) {
    LocalServer server([raw](const ReceivedRequest&) -> std::optional<std::string> { return raw; });
    EXPECT_EQ(outcome({{"url", server.url()}}),
              "error: HTTP请求失败: error sending request for url (" + server.url() + "): " + cause);
  }
  LocalServer same_twice(answering(200, "hello", {"content-length: 5"}));
  EXPECT_EQ(outcome({{"url", same_twice.url()}}), "hello");
}
