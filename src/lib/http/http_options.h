#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "proxy.h"

namespace vorla::http {

// Bounds of one call, so that a silent or endless server cannot hold the caller for ever.
struct HttpLimits {
  // Resolving, connecting and the TLS handshake of one connection.
  std::chrono::milliseconds connect_timeout{std::chrono::seconds(15)};
  // The whole call, redirects and the body included.
  std::chrono::milliseconds total_time{std::chrono::seconds(60)};
  // The largest response body held in memory.
  std::size_t max_body_bytes = std::size_t{64} << 20;
};

// How a call is carried out. The command uses the defaults; tests shorten the limits,
// trust a throw-away authority besides the built-in ones, or name the proxies.
struct HttpOptions {
  HttpLimits limits;
  std::string extra_root_certificates;   // PEM
  std::optional<ProxySettings> proxies;  // the system's settings when absent
};

}  // namespace vorla::http
