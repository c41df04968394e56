/*
 * Carries out the page's file commands. Reading, writing and listing follow one path: take the
 * arguments, resolve the path through the scope, then act on the resolved target alone, while
 * error messages quote the path as the page gave it. Failures of the file work come back as error
 * results. Joining paths touches no disk and throws when its arguments have the wrong type.
 */
#include "file_commands.h"

#include <dirent.h>
#include <glib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "atomic_file.h"
#include "command_args.h"
#include "open_path.h"
#include "quoted_path.h"
#include "text_file.h"
#include "utf8.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace vorla {

namespace {

std::string failure(std::string_view what, const fs::path& path, std::string_view reason) {
  return "failed to " + std::string(what) + " at path: " + path.string() + " with error: " + std::string(reason);
}

// Saving text the file did not hold would replace the bytes that are not UTF-8 for good, so
// such a file is not opened as text at all.
std::string not_text_failure(const fs::path& path, const NotUtf8Text& error) {
  return "读取文件失败: 文件不是有效的 UTF-8 文本, 位置 " + std::to_string(error.offset()) +
         " 处的字节无效 (路径: " + quoted_path(path) + ")";
}

constexpr char kChangedSinceRead[] = "读取后文件已被更改，未写入";

struct ChecksumFree {
  void operator()(GChecksum* checksum) const { g_checksum_free(checksum); }
};

// Whether the file still holds the bytes whose SHA-256 (lowercase hex) the caller read; one
// that is gone or cannot be read holds none. Hashed as it is read, so a large file costs one
// piece of memory, not its size.
bool holds_bytes_read(const fs::path& target, std::string_view read_sha256) {
  const std::unique_ptr<GChecksum, ChecksumFree> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  try {
    read_file_in_pieces(target, Links::Refuse, [&](std::string_view piece) {
      g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(piece.data()),
                        static_cast<gssize>(piece.size()));
    });
  } catch (const std::exception&) {
    // So a write with `readSha256` to a file deleted in the meantime is refused rather than
    // creating the file anew.
    return false;
  }
  // Reading the string finishes the checksum, so no piece may be added after it. GLib gives
  // lowercase hex and the comparison is exact: the same hash in capitals does not match.
  return read_sha256 == g_checksum_get_string(checksum.get());
}

struct CloseFolder {
  void operator()(DIR* folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, CloseFolder>;

// Looks the name up relative to the open folder, so a folder renamed during the listing still
// gives its own entries. At most one of the three flags is true; a pipe or socket, or an entry
// deleted before fstatat reaches it, is listed with all three false.
json entry_of(int folder, const char* name) {
  struct stat info {};
  const bool known = ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
  return {{"name", lossy_utf8(name)},
          {"isFile", known && S_ISREG(info.st_mode)},
          {"isDirectory", known && S_ISDIR(info.st_mode)},
          {"isSymlink", known && S_ISLNK(info.st_mode)}};
}

}  // namespace

CommandResult read_text_file_command(const FsScope& scope, const json& args) {
  const fs::path path = CommandArgs("read_text_file", args).required_path("path");
  const std::optional<fs::path> target = scope.resolve_allowed(path);
  if (!target) return CommandResult::error(FsScope::refusal(path));
  try {
    return CommandResult::ok(read_utf8_file(*target, Links::Refuse));
  } catch (const NotUtf8Text& error) {
    return CommandResult::error(not_text_failure(path, error));
  } catch (const std::system_error& error) {
    // Linux lets a folder be opened for reading and fails only at the read, with EISDIR. A folder
    // is therefore reported as "failed to read file", a missing file (ENOENT) as "failed to open
    // file".
    const bool opened = error.code().value() == EISDIR;
    return CommandResult::error(failure(opened ? "read file" : "open file", path, std::strerror(error.code().value())));
  } catch (const std::exception& error) {  // not a regular file, too large
    return CommandResult::error(failure("read file", path, error.what()));
  }
}

CommandResult write_text_file_command(const FsScope& scope, const json& args) {
  const CommandArgs reader("write_text_file", args);
  const fs::path path = reader.required_path("path");
  const std::string contents = reader.required_string("contents");
  const std::optional<std::string> read_sha256 = reader.optional_string("readSha256");
  const std::optional<fs::path> target = scope.resolve_allowed(path);
  if (!target) return CommandResult::error(FsScope::refusal(path));
  // Comes after the scope check, so a refused path is never hashed and the page learns nothing
  // about its contents. Without `readSha256` the write goes ahead whatever the file holds now.
  if (read_sha256 && !holds_bytes_read(*target, *read_sha256)) return CommandResult::error(kChangedSinceRead);
  // A value here is the reason the write failed; an empty result means success.
  if (auto error = write_file_atomically(*target, contents, Links::Refuse)) {
    return CommandResult::error(failure("write file", path, *error));
  }
  return CommandResult::ok();
}

CommandResult read_dir_command(const FsScope& scope, const json& args) {
  const fs::path path = CommandArgs("read_dir", args).required_path("path");
  const std::optional<fs::path> target = scope.resolve_allowed(path);
  if (!target) return CommandResult::error(FsScope::refusal(path));
  Folder folder;
  try {
    UniqueFd opened = open_folder(*target, Links::Refuse, O_RDONLY);
    // fdopendir takes over the descriptor only when it succeeds; until then it stays with
    // `opened`. Without the release below, both owners would close the same descriptor.
    folder.reset(::fdopendir(opened.get()));
    if (!folder) throw std::system_error(errno, std::system_category());
    opened.release();  // the folder stream owns it now
  } catch (const std::system_error& error) {
    return CommandResult::error(failure("read directory", path, std::strerror(error.code().value())));
  }
  json listing = json::array();
  // Entries come in the order the file system yields them, which is not sorted.
  while (const dirent* entry = ::readdir(folder.get())) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    listing.push_back(entry_of(::dirfd(folder.get()), entry->d_name));
  }
  return CommandResult::ok(std::move(listing));
}

CommandResult join_paths_command(const json& args) {
  const CommandArgs reader("join", args);
  const json& paths = reader.required_any("paths");
  if (!paths.is_array()) {
    throw invalid_type_error("join", "paths", paths, "a sequence");
  }
  fs::path joined;
  for (const json& part : paths) {
    if (!part.is_string()) {
      throw invalid_type_error("join", "paths", part, "a string");
    }
    const std::string& text = part.get_ref<const std::string&>();
    // A std::string can hold a NUL but the system's path calls stop at it, so the joined path
    // would name a different file from the one it shows.
    if (text.find('\0') != std::string::npos) throw nul_in_path_error("join", "paths");
    // Appending an empty part would add a trailing slash: "/a", "", "b" gives "/a/b", but "/a", ""
    // must stay "/a". An absolute part replaces what came before, so "/a", "/c" gives "/c".
    // Nothing is normalised: "/a", "../b" gives "/a/../b", and an empty list gives "".
    if (!text.empty()) joined /= text;
  }
  return CommandResult::ok(joined.string());
}

}  // namespace vorla
