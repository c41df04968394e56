#pragma once

#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

namespace vorla::testing {

// Makes a fontconfig configuration of the given text the current one while it lives.
class CurrentFontconfig {
 public:
  explicit CurrentFontconfig(const std::string& text)
      : previous_(FcConfigReference(nullptr)), config_(FcConfigCreate()) {
    if (!FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue) ||
        !FcConfigSetCurrent(config_)) {
      FcConfigDestroy(config_);
      FcConfigDestroy(previous_);
      throw std::runtime_error("fontconfig refused the configuration:\n" + text);
    }
  }
  CurrentFontconfig(const CurrentFontconfig&) = delete;
  CurrentFontconfig& operator=(const CurrentFontconfig&) = delete;
  ~CurrentFontconfig() {
    FcConfigSetCurrent(previous_);
    FcConfigDestroy(config_);
    FcConfigDestroy(previous_);
  }

 private:
  FcConfig* previous_;
  FcConfig* config_;
};

}  // namespace vorla::testing
