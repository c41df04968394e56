/*
 * Reads a command's arguments out of the JSON sent with the call and refuses bad ones with a text
 * that names the command, the key and the reason. The typed readers let find() settle whether the
 * key is there, then check the JSON type themselves; the path readers add a NUL check on top of
 * the string readers. A refused argument is a thrown InvalidArgs, so an optional reader that
 * returns nullopt means the value was absent or null, not that it was wrong.
 */
#include "command_args.h"

#include <cmath>
#include <sstream>

namespace vorla {

namespace {

std::string format_float(double number) {
  // Handled first because the test for a point or exponent below would turn "inf" into "inf.0".
  if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : (number > 0 ? "inf" : "-inf");
  std::ostringstream out;
  // Seventeen significant digits tell any two doubles apart, so 0.1 shows as 0.10000000000000001.
  // 5.0 prints as "5" and gets its ".0" back below, while "1e+20" stays as it is.
  out.precision(17);
  out << number;
  std::string text = out.str();
  // Whole numbers still read as floating point, the way the page sent them.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

// serde-style description of a value found where another was expected: "integer `5`",
// "string \"x\"", "null", "map", "sequence"...
std::string describe_unexpected(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case nlohmann::json::value_t::number_integer:
      return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    // Kept apart from the signed case: 18446744073709551615 would print as -1 through int64_t.
    case nlohmann::json::value_t::number_unsigned:
      return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case nlohmann::json::value_t::number_float:
      return "floating point `" + format_float(value.get<double>()) + "`";
    case nlohmann::json::value_t::string:
      return "string " + value.dump();
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    default:
      return "bytes";
  }
}

}  // namespace

// Builds the error and leaves throwing it to the caller.
InvalidArgs invalid_args_error(std::string_view command, std::string_view key, const std::string& reason) {
  return InvalidArgs("invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + reason);
}

InvalidArgs invalid_type_error(std::string_view command, std::string_view key, const nlohmann::json& found,
                               std::string_view expected) {
  return invalid_args_error(command, key,
                            "invalid type: " + describe_unexpected(found) + ", expected " + std::string(expected));
}

InvalidArgs nul_in_path_error(std::string_view command, std::string_view key) {
  return invalid_args_error(command, key, "a path may not contain a NUL byte");
}

CommandArgs::CommandArgs(std::string command, nlohmann::json args)
    : command_(std::move(command)), args_(std::move(args)) {}

// Always throws; find() relies on that to keep a missing required key from reaching its null
// return.
void CommandArgs::fail(std::string_view key, const std::string& reason) const {
  throw invalid_args_error(command_, key, reason);
}

// Returns null only when `required` is false, so the required readers dereference the result
// unchecked. The pointer leads into args_.
const nlohmann::json* CommandArgs::find(std::string_view key, bool required) const {
  // A bytes payload has no keys, so even an optional key is refused here.
  if (args_.is_array()) {
    fail(key, "command " + command_ + " expected a value for key " + std::string(key) +
                  " but the IPC call used a bytes payload");
  }
  if (args_.is_object()) {
    auto it = args_.find(std::string(key));
    // Null counts as absent for an optional key only; a required string that is null fails later
    // with "invalid type: null, expected a string".
    if (it != args_.end()) return it->is_null() && !required ? nullptr : &*it;
  }
  // Arguments that are neither array nor object, such as null, end up here as if the key were
  // missing.
  if (required) fail(key, "command " + command_ + " missing required key " + std::string(key));
  return nullptr;
}

std::string CommandArgs::required_string(std::string_view key) const {
  const nlohmann::json* value = find(key, true);
  if (!value->is_string()) throw invalid_type_error(command_, key, *value, "a string");
  return value->get<std::string>();
}

std::optional<std::string> CommandArgs::optional_string(std::string_view key) const {
  const nlohmann::json* value = find(key, false);
  if (value == nullptr) return std::nullopt;
  if (!value->is_string()) throw invalid_type_error(command_, key, *value, "a string");
  return value->get<std::string>();
}

std::optional<double> CommandArgs::optional_number(std::string_view key) const {
  const nlohmann::json* value = find(key, false);
  if (value == nullptr) return std::nullopt;
  // Integers pass too, though one beyond 2^53 may be rounded by the conversion to double.
  if (!value->is_number()) throw invalid_type_error(command_, key, *value, "a number");
  return value->get<double>();
}

std::string CommandArgs::required_path(std::string_view key) const {
  std::string path = required_string(key);
  // A C string ends at its first NUL, so a system call would take "/a\0b" for "/a".
  if (path.find('\0') != std::string::npos) throw nul_in_path_error(command_, key);
  return path;
}

std::optional<std::string> CommandArgs::optional_path(std::string_view key) const {
  std::optional<std::string> path = optional_string(key);
  if (path && path->find('\0') != std::string::npos) throw nul_in_path_error(command_, key);
  return path;
}

std::optional<std::map<std::string, std::string>> CommandArgs::optional_string_map(std::string_view key) const {
  const nlohmann::json* value = find(key, false);
  if (value == nullptr) return std::nullopt;
  if (!value->is_object()) throw invalid_type_error(command_, key, *value, "a map");
  std::map<std::string, std::string> result;
  for (const auto& [name, member] : value->items()) {
    // One member of another type refuses the whole map, and the error names the map's key, not the
    // member's.
    if (!member.is_string()) throw invalid_type_error(command_, key, member, "a string");
    result.emplace(name, member.get<std::string>());
  }
  return result;
}

// Accepts any JSON value, null included, and returns a reference that must not outlive this
// object.
const nlohmann::json& CommandArgs::required_any(std::string_view key) const { return *find(key, true); }

}  // namespace vorla
