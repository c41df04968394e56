#include "font_alias_config.h"

namespace vorla {

namespace {

std::string xml_text(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Runs after the base file's rules and replaces the whole family list they expanded the missing name to, so
// that the match compares the fonts with one name: run before them, the rules expand the font's name to the
// same long list again, and matching that list is most of what a lookup costs.
std::string alias_rule(const FontAlias& alias) {
  return "  <match target=\"pattern\">\n"
         "    <test name=\"family\" compare=\"eq\"><string>" +
         xml_text(alias.family) +
         "</string></test>\n"
         "    <edit name=\"family\" mode=\"assign_replace\" binding=\"strong\"><string>" +
         xml_text(alias.font) + "</string></edit>\n  </match>\n";
}

}  // namespace

std::vector<FontAlias> font_aliases(std::span<const std::string_view> stack, const FontForFamily& font_for) {
  for (auto family = stack.begin(); family != stack.end(); ++family) {
    const std::optional<std::string> font = font_for(*family);
    if (!font) continue;
    std::vector<FontAlias> aliases;
    for (auto missing = stack.begin(); missing != family; ++missing) aliases.push_back({std::string(*missing), *font});
    return aliases;
  }
  return {};
}

std::string font_alias_config(const std::vector<FontAlias>& aliases, std::string_view base_file) {
  std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
      "  <include ignore_missing=\"no\">" +
      xml_text(base_file) + "</include>\n";
  for (const FontAlias& alias : aliases) text += alias_rule(alias);
  return text + "</fontconfig>\n";
}

}  // namespace vorla
