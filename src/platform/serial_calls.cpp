/*
 * Runs calls one after another in the order they were added, either directly or through a worker.
 * add() queues a call and run_waiting() drains the queue until it is empty or a call goes to the
 * worker, whose follow-up step resumes the draining.
 */
#include "serial_calls.h"

namespace vorla {

SerialCalls::SerialCalls(WorkerQueue::PostToMain post_to_main) : worker_(std::move(post_to_main)) {}

void SerialCalls::run(std::function<void()> call) { add(Call{std::move(call), nullptr}); }

void SerialCalls::run_on_worker(WorkerQueue::Job work) { add(Call{nullptr, std::move(work)}); }

void SerialCalls::add(Call call) {
  state_->waiting.push_back(std::move(call));
  run_waiting(state_, worker_);
}

void SerialCalls::run_waiting(const std::shared_ptr<State>& state, WorkerQueue& worker) {
  // A call that adds another while it runs returns from here at once; the loop already under way
  // picks up the new one afterwards, so calls do not nest.
  if (state->running) return;
  state->running = true;
  while (!state->waiting.empty()) {
    // Taken off the queue before it runs, because the call may itself add to the queue.
    Call next = std::move(state->waiting.front());
    state->waiting.pop_front();
    if (next.on_worker) {
      // The calls stay `running` until the worker's step is back on the main loop.
      worker.run(
          [work = std::move(next.on_worker), weak = std::weak_ptr<State>(state), &worker]() -> std::function<void()> {
            std::function<void()> then = work();
            return [then = std::move(then), weak, &worker] {
              if (then) then();
              // Locked after then(), which may itself have ended the state. The worker is captured
              // by reference, so it is used again only if the state is still alive.
              const std::shared_ptr<State> state = weak.lock();
              if (!state) return;
              state->running = false;
              run_waiting(state, worker);
            };
          });
      return;
    }
    next.on_main();
  }
  state->running = false;
}

}  // namespace vorla
