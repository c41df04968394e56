#pragma once

#include <memory>

#include "file_command_gate.h"
#include "native_dialogs.h"

namespace vorla {

// Starts the editor and runs it until its window is gone; then the process exits. A failure
// to start (no display included) is written to standard error and exits with status 101. The
// page's file reads and writes pass through `file_gate`.
[[noreturn]] void run_application(std::unique_ptr<NativeDialogs> dialogs,
                                  std::unique_ptr<FileCommandGate> file_gate = std::make_unique<FileCommandGate>());

// The program: run_application with the system's dialogs.
[[noreturn]] void run();

}  // namespace vorla
