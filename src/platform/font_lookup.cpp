/*
 * Asks fontconfig which font it picks for a family and decides whether that counts as having the
 * family. The check is needed because fontconfig answers with some fallback font even for a name
 * nobody has installed. font_for_family therefore compares the match with the substituted pattern
 * it came from. The null configuration passed to fontconfig stands for its current one.
 */
#include "font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace vorla {

namespace {

struct PatternDestroy {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDestroy>;

const FcChar8* fc_text(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

bool same_name(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool is_generic(std::string_view family) {
  constexpr std::array<std::string_view, 6> kGeneric = {"sans",      "sans-serif", "serif",
                                                        "monospace", "fantasy",    "cursive"};
  return std::ranges::any_of(kGeneric, [family](std::string_view generic) { return same_name(family, generic); });
}

// The pattern WebKit matches for a family: scalable fonts only, after the configuration's substitutions.
PatternPtr configured_pattern(std::string_view family) {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // The temporary string lives until the call returns, and fontconfig keeps its own copy.
  FcPatternAddString(pattern.get(), FC_FAMILY, fc_text(std::string(family)));
  // Both substitutions must be done before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

std::optional<std::string> first_family(const FcPattern& pattern) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(&pattern, FC_FAMILY, 0, &family) != FcResultMatch) return std::nullopt;
  // The text belongs to the pattern, so it is copied out before the pattern is destroyed.
  return std::string(reinterpret_cast<const char*>(family));
}

// Whether the configured pattern names `font` first, or before a strongly bound family (an alias the user's
// configuration insists on).
bool names_font(const FcPattern& configured, std::string_view font) {
  bool named = false;
  FcValue value;
  FcValueBinding binding;
  for (int id = 0; FcPatternGetWithBinding(&configured, FC_FAMILY, id, &value, &binding) == FcResultMatch; ++id) {
    if (value.type != FcTypeString) continue;
    const bool is_font = same_name(reinterpret_cast<const char*>(value.u.s), font);
    if (is_font && id == 0) return true;
    named = named || is_font;
    // For a match of "B", the list A, B (strong) is accepted, and so is A, B (weak), C (strong).
    // A, B (weak) with nothing strong from B on is refused: B is then a mere fallback for A.
    if (named && binding != FcValueBindingWeak) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> font_for_family(std::string_view family) {
  const PatternPtr configured = configured_pattern(family);
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(nullptr, configured.get(), &result));
  // Null when fontconfig has no font to offer at all.
  if (!match) return std::nullopt;
  std::optional<std::string> font = first_family(*match);
  if (font && (is_generic(family) || names_font(*configured, *font))) return font;
  return std::nullopt;
}

std::optional<std::string> fontconfig_file() {
  FcChar8* file = FcConfigGetFilename(nullptr, nullptr);
  if (file == nullptr) return std::nullopt;
  std::string path(reinterpret_cast<const char*>(file));
  // The caller owns the returned name, so it is freed once copied.
  FcStrFree(file);
  return path;
}

}  // namespace vorla
