#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "native_dialogs.h"
#include "test_record.h"

namespace vorla {

// The test build's stand-in for the dialogs, the message box and the URL opener. Each
// request takes the next line of the script (one JSON value: a path, a list of paths or
// null for a dialog; "Save", "DontSave" or "Cancel" for the save prompt; "Reload" or anything
// else for the reload box; "Reload", "DontSave" or "Cancel" for closing a stopped page), read
// when asked, so a test may append answers while the program runs; a line {"dropQueuedAnswers": true}
// drops the answers before it that no request took. Every request is appended to the record as
// one JSON line: {"kind": "open" | "save" | "message" | "open_url", …}, with "answerLine", the
// number of the script line it took (blank lines not counted), when it took one. A missing answer
// counts as cancelled. An answer is taken and recorded under flock(2) on the script, which the
// test harness takes to drop answers: then every line before its drop line that a request took
// is in the record.
class ScriptedDialogs : public NativeDialogs {
 public:
  ScriptedDialogs(std::filesystem::path script, std::shared_ptr<TestRecord> record);

  std::vector<std::filesystem::path> pick_to_open(const OpenDialogRequest& request) override;
  std::optional<std::filesystem::path> pick_to_save(const SaveDialogRequest& request) override;
  SaveChoice ask_to_save(const std::string& title, const std::string& text) override;
  bool ask_to_reload(const std::string& title, const std::string& text) override;
  StoppedPageChoice ask_to_close_stopped_page(const std::string& title, const std::string& text) override;
  std::optional<std::string> open_url(const std::string& url) override;

 private:
  struct Taken {
    nlohmann::json answer;
    std::optional<std::size_t> line;
  };

  // Takes the next answer for `request` and records the request, under the script's lock.
  nlohmann::json take_answer(nlohmann::json request);
  Taken next_answer();

  std::filesystem::path script_;
  std::shared_ptr<TestRecord> record_;
  std::size_t answered_ = 0;
};

}  // namespace vorla
