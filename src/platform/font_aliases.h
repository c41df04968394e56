#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorla {

// WebKit looks up each family of a CSS font list once per size, weight and style, and a family that is not
// installed costs a whole fontconfig match each time before the next family is tried. When families at the head
// of the page's font list are missing here, start-up points FONTCONFIG_FILE (inherited by the web process) at a
// configuration that renames them to the font the list ends at: the same font, found in one match.
// Must run before GTK starts and before WebKit spawns its web process. Nothing changes when
// VORLA_KEEP_FONTCONFIG is set, nothing is missing, or the file cannot be written (the page is then only slower).
void alias_missing_app_fonts();

// Writes the configuration for `stack` into `folder` (font_alias_config.h), unless every family the stack tries
// first is installed; returns the file, or nothing when none is needed or it cannot be written.
std::optional<std::filesystem::path> write_font_aliases(const std::filesystem::path& folder,
                                                        std::span<const std::string_view> stack);

// FONTCONFIG_FILE as the user's environment had it, for the programs launched for the user.
struct UserFontconfig {
  std::optional<std::string> file;
};

// What FONTCONFIG_FILE was before alias_missing_app_fonts changed it; nothing when it did not.
const std::optional<UserFontconfig>& replaced_fontconfig_file();

}  // namespace vorla
