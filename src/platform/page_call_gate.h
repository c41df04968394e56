#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "host_environment.h"

namespace vorla {

// How a call of the page is named where it passes the gate: a file read or write by its path,
// any other call by its own name.
enum class CallKind { Read, Write, Named };

struct PageCall {
  CallKind kind;
  std::string target;  // the path as the page sent it, or the call's name

  bool operator==(const PageCall&) const = default;
};

// A file read ("plugin:fs|read_text_file") or write ("plugin:fs|write_text_file") with a path is
// named by that path; any other call, one without a path included, by its name.
PageCall page_call_of(std::string_view name, const nlohmann::json& args);

// What the platform passes the page's calls through. The program's own lets every one by; the
// test build's holds the ones a test asks it to (HeldPageCalls).
class PageCallGate {
 public:
  virtual ~PageCallGate() = default;

  // Called on the call's worker just before it runs, and may keep it waiting there; answers the
  // responder its answer goes back through, which may keep the answer waiting.
  virtual Responder pass(const PageCall& call, Responder respond);
  // For a call answered on the main loop: only its answer may be kept waiting.
  virtual Responder pass_answer(const PageCall& call, Responder respond);
};

}  // namespace vorla
