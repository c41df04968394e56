/*
 * Answers native dialogs for tests without showing any. A test fills the two answer queues, runs
 * the code that asks, then reads what was recorded. The file pickers each take the next answer
 * from their own queue, while the message dialogs give fixed answers, Cancel or false.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "native_dialogs.h"

namespace vorla::testing {

// Dialogs that answer from queues and remember what they were asked.
class FakeDialogs : public NativeDialogs {
 public:
  std::deque<std::vector<std::filesystem::path>> open_answers;
  std::deque<std::optional<std::filesystem::path>> save_answers;
  // One entry per dialog, in the order asked: open or save with the request's options as JSON, or
  // message with the title alone. URLs go to opened_urls instead.
  std::vector<std::string> asked;
  std::vector<std::string> opened_urls;

  std::vector<std::filesystem::path> pick_to_open(const OpenDialogRequest& request) override {
    asked.push_back("open " + request.options.dump());
    return take(open_answers);
  }
  std::optional<std::filesystem::path> pick_to_save(const SaveDialogRequest& request) override {
    asked.push_back("save " + request.options.dump());
    return take(save_answers);
  }
  SaveChoice ask_to_save(const std::string& title, const std::string&) override {
    asked.push_back("message " + title);
    return SaveChoice::Cancel;
  }
  bool ask_to_reload(const std::string& title, const std::string&) override {
    asked.push_back("message " + title);
    return false;
  }
  StoppedPageChoice ask_to_close_stopped_page(const std::string& title, const std::string&) override {
    asked.push_back("message " + title);
    return StoppedPageChoice::Cancel;
  }
  std::optional<std::string> open_url(const std::string& url) override {
    opened_urls.push_back(url);
    return std::nullopt;
  }

 private:
  // An empty queue answers as a cancelled dialog.
  template <typename T>
  static T take(std::deque<T>& queue) {
    // T{} is an empty list for opening and nullopt for saving.
    if (queue.empty()) return T{};
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
  }
};

}  // namespace vorla::testing
