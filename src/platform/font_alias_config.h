#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// A family of a CSS font list that no font has, and the font family the list ends at for it.
struct FontAlias {
  std::string family;
  std::string font;
  bool operator==(const FontAlias&) const = default;
};

// The font a family of the list stands for, or nothing when the family is not installed.
using FontForFamily = std::function<std::optional<std::string>(std::string_view family)>;

// The families of `stack` before the first one that `font_for` finds a font for, each with that font: the
// families a lookup of the list tries in vain. Nothing when no family has a font.
std::vector<FontAlias> font_aliases(std::span<const std::string_view> stack, const FontForFamily& font_for);

// A fontconfig file that loads `base_file` and then renames each alias's family to its font: a lookup of the
// missing family finds at once the font the list would have ended at.
std::string font_alias_config(const std::vector<FontAlias>& aliases, std::string_view base_file);

}  // namespace vorla
