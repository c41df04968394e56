#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorla::http {

// A URL parsed the way browsers parse it: scheme and host in lower case, default ports
// dropped, dot segments resolved, unsafe bytes percent-encoded.
struct Url {
  std::string scheme;  // without the ':'
  std::string username;
  std::string password;
  std::optional<std::string> host;    // serialised; an IPv6 address in brackets
  std::optional<std::uint16_t> port;  // absent when it is the scheme's default
  bool has_opaque_path = false;
  std::string opaque_path;
  std::vector<std::string> path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  bool is_special() const;
  // The explicit port, or the scheme's default one.
  std::optional<std::uint16_t> port_or_default() const;
  std::string serialize(bool exclude_fragment = false) const;
};

// Why a text is no URL; the text is the reason the HTTP layer reports.
struct UrlError {
  std::string reason;
};

using UrlParseResult = std::variant<Url, UrlError>;

UrlParseResult parse_url(std::string_view input, const Url* base = nullptr);

std::string percent_decode(std::string_view text);

}  // namespace vorla::http
