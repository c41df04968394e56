#pragma once

#include <memory>

#include "native_dialogs.h"
#include "page_call_gate.h"

namespace vorla {

// Starts the editor and runs it until its window is gone; then the process exits. A failure
// to start (no display included) is written to standard error and exits with status 101. The
// page's calls pass through `call_gate`.
[[noreturn]] void run_application(std::unique_ptr<NativeDialogs> dialogs,
                                  std::unique_ptr<PageCallGate> call_gate = std::make_unique<PageCallGate>());

// The program: run_application with the system's dialogs.
[[noreturn]] void run();

}  // namespace vorla
