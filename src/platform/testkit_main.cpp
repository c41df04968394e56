// The test build: the editor with its dialogs, message box and URL opener answered from a
// script and recorded (see ScriptedDialogs).
//   vorla-level-builder-testkit [--dialog-script FILE] [--record FILE]
#include <iostream>
#include <memory>
#include <string_view>

#include "application.h"
#include "scripted_dialogs.h"

int main(int argc, char** argv) {
  std::filesystem::path script;
  std::filesystem::path record;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if ((option == "--dialog-script" || option == "--record") && i + 1 < argc) {
      (option == "--record" ? record : script) = argv[++i];
    } else {
      std::cerr << "usage: " << argv[0] << " [--dialog-script FILE] [--record FILE]\n";
      return 101;
    }
  }
  vorla::run_application(std::make_unique<vorla::ScriptedDialogs>(script, record));
}
