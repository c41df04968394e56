#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "url.h"
#include "url_host.h"

namespace vorla::http {

// Reads one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The proxy for each scheme, from HTTP_PROXY / http_proxy (ignored under CGI, when
// REQUEST_METHOD is set), HTTPS_PROXY / https_proxy, then ALL_PROXY / all_proxy over both.
struct ProxySettings {
  std::optional<Url> for_http;
  std::optional<Url> for_https;

  static ProxySettings from_environment(const EnvironmentLookup& lookup);
};

// The settings of this program run, read from the environment once.
const ProxySettings& system_proxy_settings();

// NO_PROXY (or no_proxy): addresses, networks and domains reached directly.
class NoProxyList {
 public:
  static NoProxyList from_environment(const EnvironmentLookup& lookup);
  static NoProxyList parse(const std::string& list);

  bool matches(const Url& target) const;

 private:
  struct Network {
    IpAddress address;
    int prefix_length;
  };
  std::vector<Network> networks_;
  std::vector<std::string> domains_;
};

// The exceptions of this program run, read from the environment once.
const NoProxyList& system_no_proxy_list();

// The proxy a request for `target` goes through, or nothing to go direct.
std::optional<Url> choose_proxy(const Url& target, const ProxySettings& settings, const NoProxyList& exceptions);

}  // namespace vorla::http
