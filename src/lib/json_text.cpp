#include "json_text.h"

#include <cstring>
#include <optional>
#include <stdexcept>

namespace vorla {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The library tags its messages ("[json.exception.parse_error.101] "); the tag means
// nothing to a user, the rest says what and where.
std::string without_library_tag(std::string_view message) {
  if (message.starts_with('[')) {
    if (auto end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
  }
  return std::string(message);
}

[[noreturn]] void refuse_at(std::string_view text, std::size_t offset, std::string_view why) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  throw std::runtime_error("parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                           std::string(why));
}

// The library reads a NUL byte as the end of the text and would ignore whatever follows;
// nowhere in a JSON text may one stand.
void refuse_nul(std::string_view text) {
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    refuse_at(text, nul, "a NUL byte is not allowed in JSON text");
  }
}

// Where the nesting first goes deeper than allowed, counting brackets outside strings.
std::optional<std::size_t> first_offset_too_deep(std::string_view text) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

// What the library would let through or could not survive.
void refuse_what_the_library_misses(std::string_view text) {
  // The library would skip a byte-order mark silently; a JSON text has none.
  if (text.starts_with(kByteOrderMark)) {
    throw std::runtime_error("parse error at line 1, column 1: a byte-order mark is not allowed in JSON text");
  }
  refuse_nul(text);
  if (auto too_deep = first_offset_too_deep(text)) {
    refuse_at(text, *too_deep, "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
}

}  // namespace

nlohmann::json parse_json_text(std::string_view text) {
  refuse_what_the_library_misses(text);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(without_library_tag(error.what()));
  }
}

void check_json_text(std::string_view text) {
  refuse_what_the_library_misses(text);
  // The library's acceptor reads as its parser does but keeps nothing; only a refused text is
  // read again, for the parser's account of what is wrong and where.
  if (!nlohmann::json::accept(text)) parse_json_text(text);
}

std::string compact_json_text(std::string checked) {
  // Moves the runs between white space down over it, in place: a copy of a file of tens of
  // megabytes costs as much as reading it, fresh memory being slow to touch.
  const auto is_space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  std::size_t kept = 0;
  std::size_t run = 0;
  const auto keep_run = [&](std::size_t end) {
    if (run != kept) std::memmove(checked.data() + kept, checked.data() + run, end - run);
    kept += end - run;
  };
  for (std::size_t i = 0; i < checked.size(); ++i) {
    const char c = checked[i];
    if (c == '"') {
      // A checked text closes every string and never ends inside an escape.
      for (++i; checked[i] != '"'; ++i) {
        if (checked[i] == '\\') ++i;
      }
    } else if (is_space(c)) {
      keep_run(i);
      while (i + 1 < checked.size() && is_space(checked[i + 1])) ++i;
      run = i + 1;
    }
  }
  keep_run(checked.size());
  checked.resize(kept);
  return checked;
}

std::string format_json_text(const nlohmann::json& value) {
  try {
    return value.dump(2);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(without_library_tag(error.what()));
  }
}

}  // namespace vorla
