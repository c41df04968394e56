#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// The name of a temporary file that replaces `target_name` in its folder:
// ".<name>.tmp-<pid>-<counter>-<random>", unique among the threads and processes writing at
// the same time.
std::string temporary_name(std::string_view target_name);

// The process that made a file of that name, when the name is one temporary_name makes.
std::optional<pid_t> temporary_maker(std::string_view name);

// Removes the temporary files that writes of ours which never finished (a kill, a crash)
// left in the open folder: regular files of this user named by temporary_name whose process
// is gone, or that nobody touched for an hour when its number now names another process.
// This process's own are never touched (another thread may be writing one). Each folder is
// looked at once in a run; nothing here fails the write that called it.
void remove_stale_temporaries(int folder);

}  // namespace vorla
