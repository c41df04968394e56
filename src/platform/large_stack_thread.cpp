/*
 * Runs the work on a POSIX thread, which lets the stack size be set, and joins it before
 * returning. Because of that join, the thread can use the caller's function object by pointer
 * without a copy.
 */
#include "large_stack_thread.h"

#include <pthread.h>

#include <cstring>

namespace vorla {

namespace {
void* run_work(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

std::string describe(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }
}  // namespace

std::optional<std::string> run_on_thread_with_stack(std::size_t stack_size, const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (int error = pthread_attr_init(&attributes)) return describe("pthread_attr_init", error);
  int error = pthread_attr_setstacksize(&attributes, stack_size);
  pthread_t thread{};
  // Skipped if the size was refused, so either failure reaches the shared cleanup and is reported
  // as a creation error.
  if (error == 0) error = pthread_create(&thread, &attributes, run_work, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  if (error != 0) return describe("creating the thread", error);
  if (int join_error = pthread_join(thread, nullptr)) return describe("joining the thread", join_error);
  return std::nullopt;
}

}  // namespace vorla
