#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "host_environment.h"

namespace vorla {

enum class FileCommand { Read, Write };

// A read or write of a text file the page asks for, with the path as the page sent it.
struct FileCall {
  FileCommand command;
  std::string path;
};

// The call's file read ("plugin:fs|read_text_file") or write ("plugin:fs|write_text_file");
// nullopt for any other call, or one without a path.
std::optional<FileCall> file_call_of(std::string_view name, const nlohmann::json& args);

// What the platform passes the page's file reads and writes through. The program's own lets
// every one by; the test build's holds the ones a test asks it to (HeldFileCommands).
class FileCommandGate {
 public:
  virtual ~FileCommandGate() = default;

  // Called on the command's worker just before it runs, and may keep it waiting there; answers
  // the responder its answer goes back through, which may keep the answer waiting.
  virtual Responder pass(const FileCall& call, Responder respond);
};

}  // namespace vorla
