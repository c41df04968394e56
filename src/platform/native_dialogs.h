#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host_environment.h"

namespace vorla {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

struct OpenDialogRequest {
  nlohmann::json options;  // as the page sent them
  std::optional<std::string> title;
  std::vector<FileFilter> filters;
  bool multiple = false;
  bool directory = false;
  std::optional<std::string> default_path;  // where to start
};

struct SaveDialogRequest {
  nlohmann::json options;  // as the page sent them
  std::optional<std::string> title;
  std::vector<FileFilter> filters;
  std::optional<std::string> default_path;
};

// The answer to closing the window while its page is stopped with unsaved edits.
enum class StoppedPageChoice { Reload, CloseWithoutSaving, Cancel };

// Everything that asks the user or hands something to the desktop. The program uses the
// system's own dialogs; the test build answers from a script.
class NativeDialogs {
 public:
  virtual ~NativeDialogs() = default;

  // The picked paths; empty when the user cancelled.
  virtual std::vector<std::filesystem::path> pick_to_open(const OpenDialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> pick_to_save(const SaveDialogRequest& request) = 0;
  // The Yes/No/Cancel warning box of the save prompt.
  virtual SaveChoice ask_to_save(const std::string& title, const std::string& text) = 0;
  // The warning box offering to reload the page; true to reload.
  virtual bool ask_to_reload(const std::string& title, const std::string& text) = 0;
  // The warning box of closing the window while its page is stopped with unsaved edits:
  // reload it (to save them), close without saving, or keep the window.
  virtual StoppedPageChoice ask_to_close_stopped_page(const std::string& title, const std::string& text) = 0;
  // nullopt when the address was handed on; otherwise why not.
  virtual std::optional<std::string> open_url(const std::string& url) = 0;
};

}  // namespace vorla
