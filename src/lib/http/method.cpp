/*
 * Upper-cases the caller's text with ICU and looks it up in a fixed list, so "get" becomes "GET"
 * and "HEAD" yields nothing. A failure inside ICU yields nothing as well, so the caller sees it as
 * an unsupported method.
 */
#include "method.h"

#include <unicode/ucasemap.h>

#include <array>
#include <memory>

namespace vorla::http {

namespace {

std::optional<std::string> to_upper(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", 0, &status), &ucasemap_close);
  if (U_FAILURE(status)) return std::nullopt;
  // Full case mapping can triple a character's length (ΐ → Ϊ́).
  std::string out(text.size() * 3 + 4, '\0');
  const int32_t length = ucasemap_utf8ToUpper(map.get(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                                              static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  // The buffer was filled with zeros for the worst case; without the cut, "GET" would carry
  // trailing zeros and equal no accepted method.
  out.resize(static_cast<std::size_t>(length));
  return out;
}

}  // namespace

std::optional<std::string> normalize_method(std::string_view method) {
  static constexpr std::array<std::string_view, 5> kAccepted = {"GET", "POST", "PUT", "DELETE", "PATCH"};
  auto upper = to_upper(method);
  if (!upper) return std::nullopt;
  for (std::string_view accepted : kAccepted) {
    if (*upper == accepted) return *upper;
  }
  return std::nullopt;
}

}  // namespace vorla::http
