/*
 * Turns JSON arguments into a request and hands it to a relay loop, or answers with an error text
 * at once. The arguments are read first, then the method is checked, then the URL and headers, and
 * the first failure decides the answer. Such early refusals call done on the caller's thread;
 * otherwise done moves into the loop together with the fetch.
 */
#include "http_request_command.h"

#include <future>

#include "command_args.h"
#include "http_client.h"
#include "method.h"
#include "request.h"

namespace vorla {

namespace {

constexpr const char* kUnsupportedMethod = "不支持的HTTP方法";

struct RelayArguments {
  std::string url;
  std::optional<std::string> method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
};

RelayArguments read_arguments(const nlohmann::json& args) {
  const CommandArgs reader("http_request", args);
  RelayArguments read;
  read.url = reader.required_string("url");
  read.method = reader.optional_string("method");
  if (auto headers = reader.optional_string_map("headers")) read.headers.assign(headers->begin(), headers->end());
  read.body = reader.optional_string("body");
  return read;
}

// The first request of the call, or the answer that refuses it before anything is sent.
std::variant<http::HttpRequest, CommandResult> first_request(const nlohmann::json& args) {
  RelayArguments arguments;
  try {
    arguments = read_arguments(args);
  } catch (const InvalidArgs& error) {
    return CommandResult::error(error.what());
  }
  // A missing method means GET, but one given as an empty string matches no accepted method and is
  // refused.
  auto method = http::normalize_method(arguments.method.value_or("GET"));
  if (!method) return CommandResult::error(kUnsupportedMethod);
  auto request = http::build_request(std::move(*method), arguments.url, arguments.headers, std::move(arguments.body));
  if (auto* refused = std::get_if<http::ClientError>(&request)) {
    return CommandResult::error(http::send_failure_text(*refused));
  }
  return std::get<http::HttpRequest>(std::move(request));
}

}  // namespace

void start_http_request(const nlohmann::json& args, std::function<void(CommandResult)> done) {
  start_http_request(args, {}, http::RelayLoop::shared(), std::move(done));
}

void start_http_request(const nlohmann::json& args, const http::HttpOptions& options, http::RelayLoop& loop,
                        std::function<void(CommandResult)> done) {
  // Taken before the arguments are read, so that preparing the request and waiting in the loop's
  // queue count against the time limit too.
  const auto made_at = std::chrono::steady_clock::now();
  auto request = first_request(args);
  if (auto* refused = std::get_if<CommandResult>(&request)) return done(std::move(*refused));
  std::unique_ptr<http::TextFetch> fetch;
  try {
    fetch = std::make_unique<http::TextFetch>(std::get<http::HttpRequest>(std::move(request)), options, made_at);
  } catch (const std::exception& error) {
    return done(CommandResult::error(http::request_failure_text(error.what())));
  }
  loop.submit(std::move(fetch), std::move(done));
}

CommandResult http_request_command(const nlohmann::json& args, const http::HttpOptions& options) {
  // Shared because std::function needs a copyable target, while a promise can only be moved.
  auto answered = std::make_shared<std::promise<CommandResult>>();
  std::future<CommandResult> answer = answered->get_future();
  start_http_request(args, options, http::RelayLoop::shared(),
                     [answered](CommandResult result) { answered->set_value(std::move(result)); });
  // Blocks until the answer is set. On the shared loop's own thread a submitted call would wait
  // for ever, as that thread has to run it.
  return answer.get();
}

}  // namespace vorla
