#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "url.h"

namespace vorla::http {

// Parses the host part of a URL and returns it serialised: a lower-case ASCII domain, a
// dotted IPv4 address, or an IPv6 address in brackets. Hosts of non-special schemes are
// kept opaque (only percent-encoded).
std::variant<std::string, UrlError> parse_host(std::string_view input, bool is_opaque);

// The address of a serialised IPv4 or bracketed IPv6 host, as 16 bytes (IPv4 mapped into
// the first four), or nothing for a domain.
struct IpAddress {
  bool is_v6 = false;
  unsigned char bytes[16] = {};
};
std::optional<IpAddress> parse_ip_literal(std::string_view text);

}  // namespace vorla::http
