#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "page_call_gate.h"

namespace vorla {

// Where a held call waits: before it runs, or with its answer.
enum class HoldPoint { Start, Answer };

struct Hold {
  std::string id;
  PageCall call;
  HoldPoint at;
};

// The lines of the test build's holds file, one JSON value each, appended while the program runs:
//   {"hold":"write"|"read","path":"<as the page sends it>","at":"start"|"answer","id":"<id>"}
// holds the first such file call on that path, and
//   {"hold":"call","name":"<the call's name>","at":"start"|"answer","id":"<id>"}
// the first other call of that name, that begins after the line is there and that no earlier
// line took; {"release":"<id>"} lets that hold go. Lines that are neither are skipped.
class HoldBook {
 public:
  // Takes in the file's text as it stands now: it only grows, and an unfinished last line waits.
  void read(std::string_view text);
  // The first hold line waiting for the call (at its answer only, with `answer_only`), taken by
  // it; nullopt when none is.
  std::optional<Hold> take(const PageCall& call, bool answer_only = false);
  bool released(std::string_view id) const;

 private:
  void read_line(std::string_view line);

  std::size_t read_bytes_ = 0;
  std::vector<Hold> waiting_;
  std::set<std::string, std::less<>> released_;
};

}  // namespace vorla
