/*
 * Decides whether a request goes through a proxy, and through which one. Environment variables
 * become one proxy per scheme and a list of exceptions, and choose_proxy weighs both for a target.
 * The system-wide values are function-local statics, so later changes to the environment have no
 * effect. A proxy address that is not usable counts as not set, which lets the next variable take
 * its place.
 */
#include "proxy.h"

#include <algorithm>
#include <cstdlib>

#include "header_rules.h"

namespace vorla::http {

namespace {

std::string trim(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// A proxy address is usable when it parses with a host and the scheme http or https; a
// bare host and port means http.
std::optional<Url> usable_proxy(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  const std::string text = trim(*value);
  if (text.empty()) return std::nullopt;
  auto parsed = parse_url(text.find("://") == std::string::npos ? "http://" + text : text);
  auto* url = std::get_if<Url>(&parsed);
  if (url == nullptr || !url->host || url->host->empty()) return std::nullopt;
  if (url->scheme != "http" && url->scheme != "https") return std::nullopt;
  return *url;
}

// Sets the scheme's proxy from the variable when it is usable; tells whether it was.
bool take_from(std::optional<Url>& slot, const EnvironmentLookup& lookup, const char* name) {
  auto proxy = usable_proxy(lookup(name));
  if (!proxy) return false;
  slot = std::move(proxy);
  return true;
}

std::optional<IpAddress> parse_ip_item(const std::string& text) {
  // IPv6 text is parsed in brackets, as in a URL, so a bare ::1 becomes [::1] first. An item such
  // as "/8" leaves empty text here; the search for a colon fails first, so front() is not called
  // on it.
  if (text.find(':') != std::string::npos && text.front() != '[') return parse_ip_literal("[" + text + "]");
  return parse_ip_literal(text);
}

bool in_network(const IpAddress& address, const IpAddress& network, int prefix_length) {
  if (address.is_v6 != network.is_v6) return false;
  for (int bit = 0; bit < prefix_length; ++bit) {
    const int mask = 0x80 >> (bit % 8);
    if ((address.bytes[bit / 8] & mask) != (network.bytes[bit / 8] & mask)) return false;
  }
  return true;
}

// The item must not be empty, since front() is read; parse drops empty items.
bool domain_matches(const std::string& host, const std::string& item) {
  if (item == "*" || item == host || (item.front() == '.' && item.substr(1) == host)) return true;
  if (host.size() <= item.size() || host.compare(host.size() - item.size(), item.size(), item) != 0) return false;
  return item.front() == '.' || host[host.size() - item.size() - 1] == '.';
}

// Reads this process's own environment.
EnvironmentLookup process_environment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  };
}

}  // namespace

ProxySettings ProxySettings::from_environment(const EnvironmentLookup& lookup) {
  ProxySettings settings;
  // Under CGI a request's own Proxy header arrives as HTTP_PROXY, so the variable does not
  // describe the system there.
  if (!lookup("REQUEST_METHOD") && !take_from(settings.for_http, lookup, "HTTP_PROXY")) {
    take_from(settings.for_http, lookup, "http_proxy");
  }
  if (!take_from(settings.for_https, lookup, "HTTPS_PROXY")) take_from(settings.for_https, lookup, "https_proxy");
  for (const char* name : {"ALL_PROXY", "all_proxy"}) {
    // This replaces what the scheme variables set instead of filling gaps: with HTTPS_PROXY and
    // ALL_PROXY both usable, https requests go through ALL_PROXY.
    if (auto proxy = usable_proxy(lookup(name))) {
      settings.for_http = settings.for_https = std::move(proxy);
      break;
    }
  }
  return settings;
}

const ProxySettings& system_proxy_settings() {
  static const ProxySettings settings = ProxySettings::from_environment(process_environment());
  return settings;
}

const NoProxyList& system_no_proxy_list() {
  static const NoProxyList list = NoProxyList::from_environment(process_environment());
  return list;
}

NoProxyList NoProxyList::from_environment(const EnvironmentLookup& lookup) {
  auto list = lookup("NO_PROXY");
  // The lower-case name is read only when NO_PROXY is unset; a NO_PROXY that is set but blank
  // still wins and gives no exceptions.
  if (!list) list = lookup("no_proxy");
  return parse(list.value_or(""));
}

NoProxyList NoProxyList::parse(const std::string& list) {
  NoProxyList result;
  std::size_t start = 0;
  // After the last item start is one past the size, which ends the loop. An empty list or a
  // trailing comma gives one empty item, which is skipped.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    const std::string item = trim(list.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) continue;
    const std::size_t slash = item.find('/');
    const auto address = parse_ip_item(item.substr(0, slash));
    int prefix_length = address && address->is_v6 ? 128 : 32;
    bool valid_prefix = slash == std::string::npos;
    if (address && !valid_prefix) {
      const std::string digits = item.substr(slash + 1);
      // At most three digits, so std::stoi cannot overflow and throw.
      valid_prefix = !digits.empty() && digits.size() <= 3 &&
                     digits.find_first_not_of("0123456789") == std::string::npos && std::stoi(digits) <= prefix_length;
      if (valid_prefix) prefix_length = std::stoi(digits);
    }
    if (address && valid_prefix) {
      result.networks_.push_back({*address, prefix_length});
    } else {
      result.domains_.push_back(to_ascii_lower(item));
    }
  }
  return result;
}

bool NoProxyList::matches(const Url& target) const {
  if (!target.host) return false;
  if (auto address = parse_ip_literal(*target.host)) {
    for (const Network& network : networks_) {
      if (in_network(*address, network.address, network.prefix_length)) return true;
    }
    // Of the domain items only "*" applies to an address, so a text suffix such as ".1" cannot
    // match 10.0.0.1.
    return std::find(domains_.begin(), domains_.end(), "*") != domains_.end();
  }
  for (const std::string& item : domains_) {
    if (domain_matches(*target.host, item)) return true;
  }
  return false;
}

std::optional<Url> choose_proxy(const Url& target, const ProxySettings& settings, const NoProxyList& exceptions) {
  const auto& proxy = target.scheme == "https" ? settings.for_https : settings.for_http;
  if (!proxy || exceptions.matches(target)) return std::nullopt;
  return proxy;
}

}  // namespace vorla::http
