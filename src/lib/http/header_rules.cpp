/*
 * Checks header names and values byte by byte and folds ASCII case without consulting a locale.
 * Names are tested against the token characters before they are lowered, so stored names can later
 * be compared by plain equality. Values are only tested, not changed.
 */
#include "header_rules.h"

#include <algorithm>

namespace vorla::http {

namespace {

constexpr std::size_t kMaxHeaderNameLength = 65535;

char fold(char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

}  // namespace

std::optional<std::string> normalize_header_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxHeaderNameLength) return std::nullopt;
  if (!std::ranges::all_of(name, is_token_char)) return std::nullopt;
  return to_ascii_lower(name);
}

bool is_token_char(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!\"#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool is_valid_header_value(std::string_view value) {
  // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative, fall
  // under 0x1F and be refused as control bytes.
  for (unsigned char c : value) {
    if ((c <= 0x1F && c != '\t') || c == 0x7F) return false;
  }
  return true;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

std::string to_ascii_lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), fold);
  return lower;
}

}  // namespace vorla::http
