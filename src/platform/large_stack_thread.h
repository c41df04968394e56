#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vorla {

inline constexpr std::size_t kContextThreadStackSize = 8 * 1024 * 1024;

// Runs `work` on a new thread with the given stack size and waits for it. Returns nullopt
// when it ran; otherwise why the thread could not be created.
std::optional<std::string> run_on_thread_with_stack(std::size_t stack_size, const std::function<void()>& work);

}  // namespace vorla
