#pragma once

#include <functional>

namespace vorla {

// Runs `task` on the thread that runs the program's default main context (the main thread),
// at one of its next iterations. Unlike g_main_context_invoke, it never runs the task at
// once on the calling thread, which that function does whenever the calling thread can take
// the context, as it can for a moment between two iterations of the main loop. Callable
// from any thread.
void post_to_main_loop(std::function<void()> task);

}  // namespace vorla
