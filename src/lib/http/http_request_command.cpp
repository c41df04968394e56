#include "http_request_command.h"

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

}  // namespace

CommandResult http_request_command(const nlohmann::json& args) { return http_request_command(args, {}); }

CommandResult http_request_command(const nlohmann::json& args, const http::HttpOptions& options) {
  RelayArguments arguments;
  try {
    arguments = read_arguments(args);
  } catch (const InvalidArgs& error) {
    return CommandResult::error(error.what());
  }
  auto method = http::normalize_method(arguments.method.value_or("GET"));
  if (!method) return CommandResult::error(kUnsupportedMethod);
  auto request = http::build_request(std::move(*method), arguments.url, arguments.headers, std::move(arguments.body));
  if (auto* refused = std::get_if<http::ClientError>(&request)) {
    return CommandResult::error(http::send_failure_text(*refused));
  }
  try {
    return http::fetch_text(std::get<http::HttpRequest>(std::move(request)), options);
  } catch (const std::exception& error) {
    return CommandResult::error("HTTP请求失败: " + std::string(error.what()));
  }
}

}  // namespace vorla
