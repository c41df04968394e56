#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorla {

// Thrown when an argument is missing or of the wrong type; what() is the whole text the
// bridge rejects the call with ("invalid args `key` for command `cmd`: reason").
class InvalidArgs : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the named arguments of one host command from the call's argument value. Callers
// read in the command's declared order, so the first bad argument is the one reported.
class CommandArgs {
 public:
  CommandArgs(std::string command, nlohmann::json args);

  std::string required_string(std::string_view key) const;
  std::optional<std::string> optional_string(std::string_view key) const;
  // Any JSON number, integer or not.
  std::optional<double> optional_number(std::string_view key) const;
  // A string that names a file: the system would cut it at a NUL byte, so one is refused.
  std::string required_path(std::string_view key) const;
  std::optional<std::string> optional_path(std::string_view key) const;
  // An object whose member values are all strings (HTTP headers), in key order.
  std::optional<std::map<std::string, std::string>> optional_string_map(std::string_view key) const;
  // Any JSON value, null included; only a missing key fails. Lives as long as the reader.
  const nlohmann::json& required_any(std::string_view key) const;

 private:
  const nlohmann::json* find(std::string_view key, bool required) const;
  [[noreturn]] void fail(std::string_view key, const std::string& reason) const;

  std::string command_;
  nlohmann::json args_;
};

// The error of an argument that holds `found` where a value of the `expected` kind belongs
// ("invalid args `key` for command `cmd`: invalid type: integer `1`, expected a string"),
// for commands that read their arguments without CommandArgs.
// "invalid args `key` for command `cmd`: reason".
InvalidArgs invalid_args_error(std::string_view command, std::string_view key, const std::string& reason);

// The error of a path argument that holds a NUL byte.
InvalidArgs nul_in_path_error(std::string_view command, std::string_view key);

InvalidArgs invalid_type_error(std::string_view command, std::string_view key, const nlohmann::json& found,
                               std::string_view expected);

}  // namespace vorla
