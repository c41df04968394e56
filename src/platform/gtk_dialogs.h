#pragma once

#include <gtk/gtk.h>

#include "native_dialogs.h"

namespace vorla {

// The system's own file choosers and message box, and the desktop's handler for addresses.
class GtkDialogs : public NativeDialogs {
 public:
  // Choosers start in `documents` unless the page names another folder.
  explicit GtkDialogs(std::filesystem::path documents) : documents_(std::move(documents)) {}

  std::vector<std::filesystem::path> pick_to_open(const OpenDialogRequest& request) override;
  std::optional<std::filesystem::path> pick_to_save(const SaveDialogRequest& request) override;
  SaveChoice ask_to_save(const std::string& title, const std::string& text) override;
  bool ask_to_reload(const std::string& title, const std::string& text) override;
  StoppedPageChoice ask_to_close_stopped_page(const std::string& title, const std::string& text) override;
  std::optional<std::string> open_url(const std::string& url) override;

 private:
  void start_in_folder(GtkFileChooser* chooser, const std::optional<std::string>& suggested) const;

  std::filesystem::path documents_;
};

}  // namespace vorla
