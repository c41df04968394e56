#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "file_command_gate.h"

namespace vorla {

// Where a held file command waits: before it runs, or with its answer.
enum class HoldPoint { Start, Answer };

struct Hold {
  std::string id;
  FileCall call;
  HoldPoint at;
};

// The lines of the test build's holds file, one JSON value each, appended while the program runs:
//   {"hold":"write"|"read","path":"<as the page sends it>","at":"start"|"answer","id":"<id>"}
// holds the first such call on that path that begins after the line is there and that no
// earlier line took; {"release":"<id>"} lets that hold go. Lines that are neither are skipped.
class HoldBook {
 public:
  // Takes in the file's text as it stands now: it only grows, and an unfinished last line waits.
  void read(std::string_view text);
  // The first hold line waiting for the call, taken by it; nullopt when none is.
  std::optional<Hold> take(const FileCall& call);
  bool released(std::string_view id) const;

 private:
  void read_line(std::string_view line);

  std::size_t read_bytes_ = 0;
  std::vector<Hold> waiting_;
  std::set<std::string, std::less<>> released_;
};

}  // namespace vorla
