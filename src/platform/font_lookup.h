#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// The font family WebKit draws `family` of a CSS font list in, or nothing when it would go on to the list's next
// family. Like WebKit, it asks fontconfig for a match after the configuration's substitutions and keeps it only
// when the match is the family the substitutions put first, or one they bind strongly up to there; a generic
// family ("sans-serif") always keeps its match.
std::optional<std::string> font_for_family(std::string_view family);

// The configuration file fontconfig loads in this environment: FONTCONFIG_FILE, looked up along FONTCONFIG_PATH
// when relative, else its default.
std::optional<std::string> fontconfig_file();

}  // namespace vorla
