/*
 * Recognises the two text-file commands by their exact names, and by default hands the responder
 * back unchanged.
 */
#include "file_command_gate.h"

namespace vorla {

std::optional<FileCall> file_call_of(std::string_view name, const nlohmann::json& args) {
  std::optional<FileCommand> command;
  if (name == "plugin:fs|read_text_file") command = FileCommand::Read;
  if (name == "plugin:fs|write_text_file") command = FileCommand::Write;
  const auto path = args.find("path");  // end() unless an object
  // The type is checked first because get<std::string> throws on a path that is, say, a number.
  if (!command || path == args.end() || !path->is_string()) return std::nullopt;
  return FileCall{*command, path->get<std::string>()};
}

Responder FileCommandGate::pass(const FileCall&, Responder respond) { return respond; }

}  // namespace vorla
