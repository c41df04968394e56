#include "http_client.h"

#include "builtin_roots.h"
#include "charset.h"
#include "curl_transport.h"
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

CommandResult fetch_text(HttpRequest request, const HttpOptions& options) {
  const std::string roots = trusted_roots(options);
  const ProxySettings& proxies = options.proxies ? *options.proxies : system_proxy_settings();
  const NoProxyList& exceptions = system_no_proxy_list();
  ExchangeSettings settings{std::nullopt, roots, &options.limits,
                            std::chrono::steady_clock::now() + options.limits.total_time};
  CurlTransport transport;
  for (int redirects = 0;; ++redirects) {
    settings.proxy = choose_proxy(request.url, proxies, exceptions);
    auto outcome = transport.exchange(request, settings);
    if (auto* failed = std::get_if<ExchangeFailure>(&outcome)) {
      return CommandResult::error(failed->while_reading_body ? body_failure_text(failed->error)
                                                             : send_failure_text(failed->error));
    }
    const auto& response = std::get<HttpResponse>(outcome);
    auto step = next_redirect_step(request, response.status, response.first_header("location"), redirects);
    if (std::holds_alternative<FinalAnswer>(step)) return CommandResult::ok(decode_body(response));
    if (auto* error = std::get_if<ClientError>(&step)) return CommandResult::error(send_failure_text(*error));
    request = std::get<HttpRequest>(std::move(step));
  }
}

}  // namespace vorla::http
