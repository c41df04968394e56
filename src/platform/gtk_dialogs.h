#pragma once

#include "native_dialogs.h"

namespace vorla {

// The system's own file choosers and message box, and the desktop's handler for addresses.
class GtkDialogs : public NativeDialogs {
 public:
  std::vector<std::filesystem::path> pick_to_open(const OpenDialogRequest& request) override;
  std::optional<std::filesystem::path> pick_to_save(const SaveDialogRequest& request) override;
  SaveChoice ask_to_save(const std::string& title, const std::string& text) override;
  std::optional<std::string> open_url(const std::string& url) override;
};

}  // namespace vorla
