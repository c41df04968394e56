#include "url_scope.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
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

bool is_blank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// "mailto:" or "tel:" with no address, no header and no fragment: nothing for the system to
// open but an empty window.
bool names_nothing(const http::Url& url) {
  return is_blank(http::percent_decode(url.opaque_path)) && (!url.query || url.query->empty()) &&
         (!url.fragment || url.fragment->empty());
}

bool is_mail_or_phone(const http::Url& url) {
  return (url.scheme == "mailto" || url.scheme == "tel") && !names_nothing(url);
}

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
  if (is_web(*valid) ? !valid->host || valid->host->empty() : !is_mail_or_phone(*valid)) {
    return std::nullopt;
  }
  return with_spaces_encoded(valid->serialize());
}

std::string url_refusal(std::string_view url) { return "Not allowed to open url " + std::string(url); }

}  // namespace vorla
