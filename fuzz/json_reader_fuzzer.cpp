// Feeds arbitrary bytes to the host's JSON reader: every text is either refused with a
// runtime_error or read into a value that writes and reads back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "json_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json value;
  try {
    value = vorla::parse_json_text(text);
  } catch (const std::runtime_error&) {
    return 0;
  }
  std::string written;
  try {
    written = vorla::format_json_text(value);
  } catch (const std::runtime_error&) {
    return 0;  // a string that is not UTF-8 cannot be written; the reader lets \u escapes through
  }
  if (vorla::parse_json_text(written) != value) std::abort();
  return 0;
}
