#include "save_prompt.h"

namespace vorla {

namespace {

const char* choice_name(SaveChoice choice) {
  switch (choice) {
    case SaveChoice::Save:
      return "Save";
    case SaveChoice::DontSave:
      return "DontSave";
    case SaveChoice::Cancel:
      break;
  }
  return "Cancel";
}

}  // namespace

CommandResult show_save_confirm_dialog(const HostEnvironment& env, const std::string& action) {
  // Without a way to ask, nothing is decided for the user: the action stops.
  if (!env.save_prompt) return CommandResult::ok(choice_name(SaveChoice::Cancel));
  return CommandResult::ok(choice_name(env.save_prompt(action + "前保存确认", "当前文件还没有保存，是否要保存？")));
}

}  // namespace vorla
