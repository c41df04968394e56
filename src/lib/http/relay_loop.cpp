/*
 * Runs many calls over one libcurl multi handle on a detached thread. submit queues a call under
 * the mutex and wakes or starts that thread; run takes the whole queue, drives the transfers and
 * passes each finished one to TextFetch::next, which gives an answer or prepares another request.
 * The thread shares ownership of State, so State outlives a destroyed RelayLoop while work
 * remains. Answers are given with the mutex released, so done may call submit again.
 */
#include "relay_loop.h"

#include <curl/curl.h>

#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "client_error.h"

namespace vorla::http {

namespace {

// How long the loop sleeps at most without a socket or timer of libcurl's waking it.
constexpr int kIdlePollMs = 1000;

struct Call {
  std::unique_ptr<TextFetch> fetch;
  RelayLoop::Done done;
};

// Whatever escapes a call becomes its answer; the loop and the other calls go on.
template <typename Step>
std::optional<CommandResult> guarded(Step&& step) {
  try {
    return step();
  } catch (const std::exception& error) {
    return CommandResult::error(request_failure_text(error.what()));
  } catch (...) {
    return CommandResult::error(request_failure_text("unknown error"));
  }
}

// An exception that left done on the loop's thread would terminate the program, so it is logged
// and dropped.
void answer(const RelayLoop::Done& done, CommandResult result) {
  try {
    done(std::move(result));
  } catch (const std::exception& error) {
    std::cerr << "http_request: answering the call failed: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "http_request: answering the call failed\n";
  }
}

}  // namespace

struct RelayLoop::State {
  // The comma expression makes initialize_curl run before the multi handle is created.
  explicit State(RelayBounds limits)
      : bounds(limits), multi((initialize_curl(), curl_multi_init()), &curl_multi_cleanup) {
    if (!multi) throw std::runtime_error("the HTTP client could not be created");
    budget.limit = bounds.max_body_bytes;
  }

  const RelayBounds bounds;
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi;
  BodyBudget budget;  // the loop's thread only

  std::mutex mutex;  // guards what follows
  std::deque<Call> waiting;
  std::size_t calls = 0;  // made and not yet answered
  // Set and cleared under the mutex, so that at most one thread runs the loop.
  bool running = false;
};

RelayLoop::RelayLoop(RelayBounds bounds) : state_(std::make_shared<State>(bounds)) {}

RelayLoop& RelayLoop::shared() {
  static RelayLoop loop;
  return loop;
}

void RelayLoop::submit(std::unique_ptr<TextFetch> fetch, Done done) {
  std::unique_lock lock(state_->mutex);
  if (state_->calls >= state_->bounds.max_calls) {
    lock.unlock();
    return answer(done,
                  CommandResult::error(request_failure_text("too many requests in progress: at most " +
                                                            std::to_string(state_->bounds.max_calls) + " at once")));
  }
  state_->waiting.push_back({std::move(fetch), std::move(done)});
  ++state_->calls;
  if (state_->running) {
    // Without the wake-up the new call could sit in the queue until the poll ends, up to
    // kIdlePollMs.
    curl_multi_wakeup(state_->multi.get());
    return;
  }
  try {
    // The new thread needs the mutex held here before it can look at the queue, so it cannot clear
    // running before it is set.
    std::thread([state = state_] { run(state); }).detach();
    state_->running = true;
  } catch (const std::system_error& error) {
    // The mutex has been held since the push, so the last entry is still this call.
    Call refused = std::move(state_->waiting.back());
    state_->waiting.pop_back();
    --state_->calls;
    lock.unlock();
    answer(refused.done, CommandResult::error(request_failure_text(error.what())));
  }
}

void RelayLoop::run(const std::shared_ptr<State>& state) {
  CURLM* multi = state->multi.get();
  std::map<CURL*, Call> in_flight;
  // The fetch is destroyed and the count lowered before done runs, so a call submitted from done
  // finds the slot free. The handle must not be attached to the multi handle at this point.
  const auto finish = [&](CURL* handle, CommandResult result) {
    Call call = std::move(in_flight.at(handle));
    in_flight.erase(handle);
    call.fetch.reset();
    {
      const std::lock_guard lock(state->mutex);
      --state->calls;
    }
    answer(call.done, std::move(result));
  };
  for (;;) {
    std::deque<Call> starting;
    {
      const std::lock_guard lock(state->mutex);
      starting.swap(state->waiting);
      // The empty check and the clearing of running share one lock: a concurrent submit either
      // queues its call before the check or sees running as false and starts a thread, so no call
      // is stranded.
      if (starting.empty() && in_flight.empty()) {
        state->running = false;
        return;
      }
    }
    for (Call& call : starting) {
      CURL* handle = call.fetch->handle();
      // In the map before it starts, so that finish can find the call when starting fails.
      in_flight.emplace(handle, std::move(call));
      const auto failed = guarded([&]() -> std::optional<CommandResult> {
        in_flight.at(handle).fetch->start(state->budget);
        if (curl_multi_add_handle(multi, handle) != CURLM_OK) throw std::runtime_error("the request could not start");
        return std::nullopt;
      });
      if (failed) finish(handle, *failed);
    }
    int still_running = 0;
    curl_multi_perform(multi, &still_running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Copied out first, because removing the handle can invalidate the message. A finished
      // handle has to be removed before it can be added again for another transfer.
      CURL* handle = message->easy_handle;
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, handle);
      const auto result = guarded([&] { return in_flight.at(handle).fetch->next(code); });
      if (result) {
        finish(handle, *result);
      } else {
        curl_multi_add_handle(multi, handle);  // the next request of its redirect chain
      }
    }
    // With no transfer left this sleeps for up to a second before the thread sees that it can end;
    // a call submitted meanwhile wakes it and reuses the thread.
    curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
  }
}

}  // namespace vorla::http
