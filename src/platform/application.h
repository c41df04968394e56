#pragma once

#include <memory>

#include "native_dialogs.h"

namespace vorla {

// Starts the editor and runs it until its window is gone; then the process exits. A failure
// to start (no display included) is written to standard error and exits with status 101.
[[noreturn]] void run_application(std::unique_ptr<NativeDialogs> dialogs);

// The program: run_application with the system's dialogs.
[[noreturn]] void run();

}  // namespace vorla
