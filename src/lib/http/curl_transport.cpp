#include "curl_transport.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "header_rules.h"

namespace vorla::http {

namespace {

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// The most a response head may hold: fields, and bytes of its lines.
constexpr std::size_t kMaxHeadFields = 100;
constexpr std::size_t kMaxHeadBytes = std::size_t{256} << 10;

// Why the callbacks stopped an answer that is not valid HTTP.
enum class BadHead { None, TooLarge, BadLength };

}  // namespace

// One request in flight: what the callbacks gather, and what libcurl reads from until the
// transfer ends.
struct CurlTransport::Exchange {
  const HttpRequest& request;
  const ExchangeSettings& settings;
  long time_limit_ms = 0;
  HeaderList headers{nullptr, &curl_slist_free_all};
  char detail[CURL_ERROR_SIZE] = {};
  HttpResponse response;
  bool head_complete = false;
  bool body_too_large = false;
  bool over_budget = false;
  std::size_t head_bytes = 0;
  BadHead bad_head = BadHead::None;

  std::size_t budgeted = 0;  // bytes of the body counted in the budget

  // The body's bytes leave the budget of the requests in progress.
  void release_body() {
    if (settings.budget != nullptr) settings.budget->held -= budgeted;
    budgeted = 0;
  }
};

namespace {

using Exchange = CurlTransport::Exchange;

std::string_view trim_line(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// A length that is not one plain decimal number ("5, 12", "+5"), or two lengths that
// disagree, leave the body's end open to more than one reading, which is how a second answer
// is smuggled in: such an answer is refused.
bool is_bad_length(const HttpResponse& response, std::string_view value) {
  if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return true;
  const std::optional<std::string> known = response.first_header("content-length");
  return known && *known != value;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& exchange = *static_cast<Exchange*>(user);
  const std::string_view line(data, size * count);
  exchange.head_bytes += line.size();
  if (exchange.head_bytes > kMaxHeadBytes) {
    exchange.bad_head = BadHead::TooLarge;
    return 0;  // makes libcurl stop with a write error
  }
  if (line.starts_with("HTTP/")) {
    // A new response head: an interim 1xx answer's headers are forgotten.
    exchange.head_bytes = line.size();
    exchange.response.headers.clear();
    const std::size_t space = line.find(' ');
    exchange.response.status = space == std::string_view::npos ? 0 : std::atol(line.data() + space + 1);
  } else if (trim_line(line).empty()) {
    if (exchange.response.status >= 200) exchange.head_complete = true;
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    Header header{std::string(line.substr(0, colon)), std::string(trim_line(line.substr(colon + 1)))};
    if (equals_ignoring_ascii_case(header.name, "content-length") && is_bad_length(exchange.response, header.value)) {
      exchange.bad_head = BadHead::BadLength;
      return 0;
    }
    if (exchange.response.headers.size() == kMaxHeadFields) {
      exchange.bad_head = BadHead::TooLarge;
      return 0;
    }
    exchange.response.headers.push_back(std::move(header));
  }
  return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& exchange = *static_cast<Exchange*>(user);
  const std::size_t bytes = size * count;
  if (exchange.response.body.size() + bytes > exchange.settings.limits->max_body_bytes) {
    exchange.body_too_large = true;
    return 0;  // makes libcurl stop with a write error
  }
  BodyBudget* budget = exchange.settings.budget;
  if (budget != nullptr && budget->held + bytes > budget->limit) {
    exchange.over_budget = true;
    return 0;
  }
  exchange.response.body.append(data, bytes);
  if (budget != nullptr) {
    budget->held += bytes;
    exchange.budgeted += bytes;
  }
  return bytes;
}

HeaderList header_list(const HttpRequest& request) {
  HeaderList list(nullptr, &curl_slist_free_all);
  auto append = [&list](const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (grown == nullptr) throw std::bad_alloc();
    list.release();
    list.reset(grown);
  };
  for (const Header& header : request.headers) {
    // The body's length is the relay's to say, from the body itself: a caller's framing
    // headers could contradict it and let a second request ride on the connection.
    if (header.name == "content-length" || header.name == "transfer-encoding") continue;
    // "name;" is libcurl's way of sending a header with an empty value.
    append(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
  }
  // libcurl would otherwise add a form content type to bodies and ask large ones to wait.
  if (!request.has_header("content-type")) append("content-type:");
  if (!request.has_header("expect")) append("expect:");
  return list;
}

void set_method_and_body(CURL* curl, const HttpRequest& request) {
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
  } else if (request.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0});
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }
  if (request.method != "GET" || request.body) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void set_tls(CURL* curl, std::string_view roots) {
  curl_blob blob{const_cast<char*>(roots.data()), roots.size(), CURL_BLOB_NOCOPY};
  // Only the given authorities are trusted: no file or folder of the system is read.
  curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
  curl_easy_setopt(curl, CURLOPT_PROXY_CAINFO, nullptr);
  curl_easy_setopt(curl, CURLOPT_PROXY_CAPATH, nullptr);
  curl_easy_setopt(curl, CURLOPT_PROXY_CAINFO_BLOB, &blob);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION,
                   static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_3));
}

void set_connection(CURL* curl, const std::string& proxy, const ExchangeSettings& settings, long time_limit_ms) {
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // The proxy is chosen by our own rules; libcurl must not apply its environment logic.
  curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "");
  curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // The body is handed over as the server sent it.
  curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.limits->connect_timeout.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, time_limit_ms);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.limits->max_body_bytes));
}

long remaining_ms(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return std::max<long>(1, static_cast<long>(left.count()));
}

std::string seconds_text(std::chrono::milliseconds limit) {
  const auto tenths = (limit.count() + 50) / 100;
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " seconds";
}

std::string with_detail(std::string text, const char* detail) {
  if (detail != nullptr && *detail != '\0') text += std::string(": ") + detail;
  return text;
}

// The step that failed, in the transport's words.
const char* failed_step(CURLcode code) {
  static constexpr std::pair<CURLcode, const char*> kSteps[] = {
      {CURLE_COULDNT_RESOLVE_HOST, "error trying to connect: dns error"},
      {CURLE_COULDNT_RESOLVE_PROXY, "error trying to connect: dns error"},
      {CURLE_COULDNT_CONNECT, "error trying to connect: tcp connect error"},
      {CURLE_PEER_FAILED_VERIFICATION, "error trying to connect: invalid peer certificate"},
      {CURLE_SSL_CONNECT_ERROR, "error trying to connect: tls error"},
      {CURLE_SSL_CERTPROBLEM, "error trying to connect: tls error"},
      {CURLE_SSL_CIPHER, "error trying to connect: tls error"},
      {CURLE_SSL_ISSUER_ERROR, "error trying to connect: tls error"},
      {CURLE_SSL_CACERT_BADFILE, "error trying to connect: tls error"},
      {CURLE_UNSUPPORTED_PROTOCOL, "invalid HTTP version parsed"},
      {CURLE_WEIRD_SERVER_REPLY, "invalid HTTP header parsed"},
      {CURLE_HTTP2, "http2 error"},
      {CURLE_HTTP2_STREAM, "http2 error"},
      {CURLE_SEND_ERROR, "error writing a body to connection"},
  };
  for (const auto& [known, step] : kSteps) {
    if (known == code) return step;
  }
  return "connection error";
}

// The cause of a failure before the answer's head arrived, in the transport's words.
std::string sending_cause(CURL* curl, CURLcode code, const char* detail, const ExchangeSettings& settings,
                          long time_limit_ms) {
  long connect_code = 0;
  curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &connect_code);
  if (connect_code == 407) return "error trying to connect: proxy authentication required";
  if (connect_code != 0 && (connect_code < 200 || connect_code > 299)) {
    return "error trying to connect: unsuccessful tunnel";
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t sent_at = 0;
    curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &sent_at);
    if (sent_at == 0 && settings.limits->connect_timeout.count() < time_limit_ms) {
      return "error trying to connect: no connection within " + seconds_text(settings.limits->connect_timeout);
    }
    return "operation timed out: no complete answer within " + seconds_text(settings.limits->total_time);
  }
  if (code == CURLE_GOT_NOTHING) return "connection closed before message completed";
  return with_detail(failed_step(code), detail);
}

ExchangeFailure failure(CURL* curl, CURLcode code, const Exchange& exchange) {
  const ExchangeSettings& settings = exchange.settings;
  const std::string url = exchange.request.url.serialize();
  // libcurl refuses one header line longer than its own bound (100 KiB) as out of memory.
  if (exchange.bad_head == BadHead::TooLarge || (code == CURLE_OUT_OF_MEMORY && !exchange.head_complete)) {
    return {{ClientError::Kind::Request, url, "message head is too large"}};
  }
  // libcurl itself refuses some lengths (an empty one) before they reach the callbacks.
  const bool refused_length =
      code == CURLE_WEIRD_SERVER_REPLY && std::string_view(exchange.detail).starts_with("Invalid Content-Length");
  if (exchange.bad_head == BadHead::BadLength || refused_length) {
    return {{ClientError::Kind::Request, url, "invalid content-length parsed"}};
  }
  // Once the head is in, whatever goes wrong goes wrong reading the body.
  const auto reading = [](std::string cause) {
    return ExchangeFailure{{ClientError::Kind::Body, std::nullopt, std::move(cause)}, true};
  };
  if (exchange.body_too_large || code == CURLE_FILESIZE_EXCEEDED) {
    return reading("response body larger than " + std::to_string(settings.limits->max_body_bytes) + " bytes");
  }
  if (exchange.over_budget) {
    return reading("the responses of the requests in progress would together hold more than " +
                   std::to_string(settings.budget->limit) + " bytes");
  }
  if (!exchange.head_complete) {
    return {{ClientError::Kind::Request, url,
             sending_cause(curl, code, exchange.detail, settings, exchange.time_limit_ms)}};
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    return reading("operation timed out: no complete answer within " + seconds_text(settings.limits->total_time));
  }
  return reading(with_detail("error reading a body from connection", exchange.detail));
}

}  // namespace

void initialize_curl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::optional<std::string> HttpResponse::first_header(std::string_view name) const {
  for (const Header& header : headers) {
    if (equals_ignoring_ascii_case(header.name, name)) return header.value;
  }
  return std::nullopt;
}

CurlTransport::CurlTransport() : curl_((initialize_curl(), curl_easy_init()), &curl_easy_cleanup) {
  if (!curl_) throw std::runtime_error("the HTTP client could not be created");
}

CurlTransport::~CurlTransport() {
  if (exchange_) exchange_->release_body();
}

void CurlTransport::start(const HttpRequest& request, const ExchangeSettings& settings) {
  CURL* handle = curl_.get();
  exchange_ = std::make_unique<Exchange>(request, settings, remaining_ms(settings.deadline));
  exchange_->headers = header_list(request);
  // libcurl copies the URL and proxy texts; the body, headers and roots are the request's.
  const std::string url = request.url.serialize(true);
  const std::string proxy = settings.proxy ? settings.proxy->serialize(true) : std::string();

  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, exchange_->headers.get());
  set_method_and_body(handle, request);
  set_connection(handle, proxy, settings, exchange_->time_limit_ms);
  set_tls(handle, settings.root_certificates);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, exchange_->detail);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, exchange_.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, exchange_.get());
}

std::variant<HttpResponse, ExchangeFailure> CurlTransport::finish(CURLcode code) {
  exchange_->release_body();
  std::variant<HttpResponse, ExchangeFailure> result = std::move(exchange_->response);
  if (code != CURLE_OK) result = failure(curl_.get(), code, *exchange_);
  // Forgets every pointer into this request; the open connections stay for the next one.
  curl_easy_reset(curl_.get());
  exchange_.reset();
  return result;
}

}  // namespace vorla::http
