#include "url_scope.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vorla {

namespace {
constexpr std::array<std::string_view, 4> kAllowedPrefixes{"mailto:", "tel:", "http://", "https://"};

// URL schemes are case-insensitive; the rest of the address is passed on as it is.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}
}  // namespace

std::optional<std::string> check_openable_url(std::string_view url) {
  const bool allowed_scheme = std::ranges::any_of(
      kAllowedPrefixes, [&](std::string_view prefix) { return starts_with_ignoring_case(url, prefix); });
  if (allowed_scheme) return std::nullopt;
  return "Not allowed to open url " + std::string(url);
}

}  // namespace vorla
