#include "font_aliases.h"

#include <glib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app_font_stack.h"
#include "app_identity.h"
#include "atomic_file.h"
#include "font_alias_config.h"
#include "font_lookup.h"
#include "text_file.h"

namespace fs = std::filesystem;

namespace vorla {

namespace {

std::optional<UserFontconfig> replaced;

// Names differ with the text: programs started with other fonts, locales or configurations never overwrite a
// file another one's web process is about to read.
fs::path config_path(const fs::path& folder, std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return folder / (std::string(kProductName) + "-fonts-" + hex + ".conf");
}

// A file already as wanted is left alone: no write and no flush to disk on every start.
bool holds(const fs::path& path, std::string_view text) {
  try {
    return read_utf8_file(path) == text;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::optional<fs::path> write_font_aliases(const fs::path& folder, std::span<const std::string_view> stack) {
  const std::vector<FontAlias> aliases = font_aliases(stack, font_for_family);
  if (aliases.empty()) return std::nullopt;
  const std::optional<std::string> base = fontconfig_file();
  if (!base) return std::nullopt;
  const std::string text = font_alias_config(aliases, *base);
  const fs::path path = config_path(folder, text);
  const bool written = holds(path, text) || !write_file_atomically(path, text).has_value();
  return written ? std::optional(path) : std::nullopt;
}

void alias_missing_app_fonts() {
  if (g_getenv("VORLA_KEEP_FONTCONFIG") != nullptr) return;
  const std::optional<fs::path> config = write_font_aliases(g_get_user_runtime_dir(), kAppFontStack);
  if (!config) return;
  const char* user_file = g_getenv("FONTCONFIG_FILE");
  replaced = UserFontconfig{user_file ? std::optional<std::string>(user_file) : std::nullopt};
  setenv("FONTCONFIG_FILE", config->c_str(), /*overwrite=*/1);
}

const std::optional<UserFontconfig>& replaced_fontconfig_file() { return replaced; }

}  // namespace vorla
