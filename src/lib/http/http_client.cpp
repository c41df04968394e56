/*
 * Drives one call through its chain of requests. start picks the proxy and sets up the transport;
 * next turns a finished transfer into an answer, or into a further request that it starts itself.
 * start must run before next, because next reuses the budget pointer that start stored. The
 * settings persist over the chain, so a redirect does not extend the deadline.
 */
#include "http_client.h"

#include "builtin_roots.h"
#include "charset.h"
#include "redirect.h"
#include "text_decoder.h"

namespace vorla::http {

namespace {

std::string trusted_roots(const HttpOptions& options) {
  std::string roots(builtin_root_certificates());
  if (!options.extra_root_certificates.empty()) roots += "\n" + options.extra_root_certificates;
  return roots;
}

std::string decode_body(const HttpResponse& response) {
  return decode_text(response.body, encoding_for_content_type(response.first_header("content-type")));
}

}  // namespace

// Members are initialised in declaration order, so options_ must stay declared before roots_, and
// both before settings_, which keeps a pointer to options_.limits.
TextFetch::TextFetch(HttpRequest request, HttpOptions options, std::chrono::steady_clock::time_point made_at)
    : request_(std::move(request)),
      options_(std::move(options)),
      roots_(trusted_roots(options_)),
      settings_{std::nullopt, roots_, &options_.limits, made_at + options_.limits.total_time} {}

void TextFetch::start(BodyBudget& budget) {
  settings_.budget = &budget;
  const ProxySettings& proxies = options_.proxies ? *options_.proxies : system_proxy_settings();
  // Chosen again for each request, because a redirect can change the scheme or lead to a host on
  // the exception list.
  settings_.proxy = choose_proxy(request_.url, proxies, system_no_proxy_list());
  transport_.start(request_, settings_);
}

std::optional<CommandResult> TextFetch::next(CURLcode code) {
  auto outcome = transport_.finish(code);
  if (auto* failed = std::get_if<ExchangeFailure>(&outcome)) {
    return CommandResult::error(failed->while_reading_body ? body_failure_text(failed->error)
                                                           : send_failure_text(failed->error));
  }
  const auto& response = std::get<HttpResponse>(outcome);
  auto step = next_redirect_step(request_, response.status, response.first_header("location"), redirects_);
  if (std::holds_alternative<FinalAnswer>(step)) return CommandResult::ok(decode_body(response));
  if (auto* error = std::get_if<ClientError>(&step)) return CommandResult::error(send_failure_text(*error));
  request_ = std::get<HttpRequest>(std::move(step));
  ++redirects_;
  start(*settings_.budget);
  return std::nullopt;
}

}  // namespace vorla::http
