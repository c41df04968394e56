// The test build: the editor with its dialogs, message box and URL opener answered from a
// script and recorded (see ScriptedDialogs), and the page's calls held where
// the holds file says (see HeldPageCalls), recorded in the same record.
//   vorla-level-builder-testkit [--dialog-script FILE] [--record FILE] [--holds FILE]
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "application.h"
#include "held_page_calls.h"
#include "scripted_dialogs.h"
#include "test_record.h"

int main(int argc, char** argv) {
  std::map<std::string_view, std::filesystem::path> files = {
      {"--dialog-script", {}}, {"--record", {}}, {"--holds", {}}};
  for (int i = 1; i < argc; ++i) {
    const auto option = files.find(argv[i]);
    if (option == files.end() || i + 1 == argc) {
      // One write: whoever reads the output once the process is gone finds the whole line.
      std::cerr << ("usage: " + std::string(argv[0]) + " [--dialog-script FILE] [--record FILE] [--holds FILE]\n");
      return 101;
    }
    option->second = argv[++i];
  }
  auto record = std::make_shared<vorla::TestRecord>(files["--record"]);
  std::unique_ptr<vorla::PageCallGate> call_gate = std::make_unique<vorla::PageCallGate>();
  if (!files["--holds"].empty()) call_gate = std::make_unique<vorla::HeldPageCalls>(files["--holds"], record);
  vorla::run_application(std::make_unique<vorla::ScriptedDialogs>(files["--dialog-script"], record),
                         std::move(call_gate));
}
