/*
 * Answers dialog requests from a script file and logs them to a record. Methods that need an
 * answer pass a JSON request to take_answer(), which locks the script, lets next_answer() advance
 * answered_, and appends the request to the record; the method then maps the JSON value to its own
 * result, reading null or an unrecognised value as a cancel. open_url() takes no script line.
 * answered_ is a position among the non-blank lines, so the script may grow at its end, but lines
 * already passed must stay there.
 */
#include "scripted_dialogs.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "unique_fd.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace vorla {

ScriptedDialogs::ScriptedDialogs(fs::path script, std::shared_ptr<TestRecord> record)
    : script_(std::move(script)), record_(std::move(record)) {}

namespace {

// A script line that drops the answers before it which no request has taken: a test that ended
// before its dialog came leaves no answer for the next test's dialogs.
const json kDropQueuedAnswers = {{"dropQueuedAnswers", true}};

std::vector<std::string> answer_lines(const fs::path& script) {
  std::vector<std::string> lines;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    // A carriage return counts as blank too, so an empty line with a Windows line ending does not
    // shift the numbering.
    if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

json message(const std::string& title, const std::string& text) {
  return {{"kind", "message"}, {"title", title}, {"text", text}};
}

// Holds flock(2) on the script for as long as it lives (none without a script).
class ScriptLock {
 public:
  explicit ScriptLock(const fs::path& script)
      : fd_(script.empty() ? -1 : ::open(script.c_str(), O_RDONLY | O_CLOEXEC)) {
    // A signal can interrupt the blocking flock() with EINTR, so that failure is tried again; any
    // other ends the loop.
    while (fd_ && ::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }

 private:
  UniqueFd fd_;
};

}  // namespace

json ScriptedDialogs::take_answer(json request) {
  // The lock has to span both the reading of the script and the append to the record; released
  // between them, it would let others see a line used up with no request recorded for it.
  const ScriptLock lock(script_);
  Taken taken = next_answer();
  if (taken.line) request["answerLine"] = *taken.line;
  record_->append(request);
  return std::move(taken.answer);
}

ScriptedDialogs::Taken ScriptedDialogs::next_answer() {
  const std::vector<std::string> lines = answer_lines(script_);
  for (std::size_t after = lines.size(); after > answered_; --after) {
    // The false argument makes parse() return a discarded value for bad JSON instead of throwing,
    // and such a value does not equal the drop line.
    if (json::parse(lines[after - 1], nullptr, false) == kDropQueuedAnswers) {
      answered_ = after;
      break;
    }
  }
  if (answered_ >= lines.size()) {
    std::cerr << "dialog script: no answer left in " << script_ << "; taken as cancelled\n";
    return {nullptr, std::nullopt};
  }
  // The increment turns the zero-based index into the one-based line number that is returned
  // below. It happens before parsing, so a line that is not JSON is used up as well.
  const std::string& line = lines[answered_++];
  json answer = json::parse(line, nullptr, false);
  if (answer.is_discarded()) {
    std::cerr << "dialog script: line " << answered_ << " is not JSON: " << line << '\n';
    answer = nullptr;
  }
  return {std::move(answer), answered_};
}

std::vector<fs::path> ScriptedDialogs::pick_to_open(const OpenDialogRequest& request) {
  const json answer = take_answer({{"kind", "open"}, {"options", request.options}});
  std::vector<fs::path> picked;
  if (answer.is_string()) picked.emplace_back(answer.get<std::string>());
  if (answer.is_array()) {
    for (const json& path : answer) {
      // Elements that are not strings are skipped, so an array without any string reads as a
      // cancel.
      if (path.is_string()) picked.emplace_back(path.get<std::string>());
    }
  }
  return picked;
}

std::optional<fs::path> ScriptedDialogs::pick_to_save(const SaveDialogRequest& request) {
  const json answer = take_answer({{"kind", "save"}, {"options", request.options}});
  if (!answer.is_string()) return std::nullopt;
  return fs::path(answer.get<std::string>());
}

SaveChoice ScriptedDialogs::ask_to_save(const std::string& title, const std::string& text) {
  const json answer = take_answer(message(title, text));
  // Comparing a JSON value of another kind with text gives false rather than an error, so null
  // falls through to Cancel.
  if (answer == "Save") return SaveChoice::Save;
  if (answer == "DontSave") return SaveChoice::DontSave;
  return SaveChoice::Cancel;
}

bool ScriptedDialogs::ask_to_reload(const std::string& title, const std::string& text) {
  return take_answer(message(title, text)) == "Reload";
}

StoppedPageChoice ScriptedDialogs::ask_to_close_stopped_page(const std::string& title, const std::string& text) {
  const json answer = take_answer(message(title, text));
  if (answer == "Reload") return StoppedPageChoice::Reload;
  if (answer == "DontSave") return StoppedPageChoice::CloseWithoutSaving;
  return StoppedPageChoice::Cancel;
}

std::optional<std::string> ScriptedDialogs::open_url(const std::string& url) {
  record_->append({{"kind", "open_url"}, {"url", url}});
  // Reports success to the caller, although the address was just recorded and nothing was opened.
  return std::nullopt;
}

}  // namespace vorla
