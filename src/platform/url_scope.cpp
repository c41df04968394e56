#include "url_scope.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <variant>

#include "url.h"

namespace vorla {

namespace {
constexpr std::array<std::string_view, 4> kAllowedPrefixes{"mailto:", "tel:", "http://", "https://"};

// URL schemes are case-insensitive.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

bool is_web(const http::Url& url) { return url.scheme == "http" || url.scheme == "https"; }

// The parser ignores leading spaces and control characters, and so does the check.
std::string_view without_leading_controls(std::string_view url) {
  while (!url.empty() && static_cast<unsigned char>(url.front()) <= 0x20) url.remove_prefix(1);
  return url;
}

// The parser keeps spaces in a path like that of mailto:; the system gets none.
std::string with_spaces_encoded(const std::string& url) {
  std::string encoded;
  for (char c : url) encoded += c == ' ' ? std::string("%20") : std::string(1, c);
  return encoded;
}
}  // namespace

std::optional<std::string> openable_url(std::string_view url) {
  const bool allowed_prefix = std::ranges::any_of(kAllowedPrefixes, [&](std::string_view prefix) {
    return starts_with_ignoring_case(without_leading_controls(url), prefix);
  });
  if (!allowed_prefix) return std::nullopt;
  const auto parsed = http::parse_url(url);
  const auto* valid = std::get_if<http::Url>(&parsed);
  if (valid == nullptr) return std::nullopt;
  if (is_web(*valid) ? !valid->host || valid->host->empty() : valid->scheme != "mailto" && valid->scheme != "tel") {
    return std::nullopt;
  }
  return with_spaces_encoded(valid->serialize());
}

std::string url_refusal(std::string_view url) { return "Not allowed to open url " + std::string(url); }

}  // namespace vorla
