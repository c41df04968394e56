#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>

namespace vorla {

// What a host command answers: a JSON value on success, or one error text that the
// bridge hands to the page as a plain string.
class CommandResult {
 public:
  static CommandResult ok(nlohmann::json value = nullptr) { return CommandResult(std::move(value)); }
  static CommandResult error(std::string text) { return CommandResult(ErrorText{std::move(text)}); }

  bool is_ok() const { return std::holds_alternative<nlohmann::json>(outcome_); }
  const nlohmann::json& value() const { return std::get<nlohmann::json>(outcome_); }
  const std::string& error_text() const { return std::get<ErrorText>(outcome_).text; }

 private:
  struct ErrorText {
    std::string text;
  };
  explicit CommandResult(nlohmann::json value) : outcome_(std::move(value)) {}
  explicit CommandResult(ErrorText error) : outcome_(std::move(error)) {}

  std::variant<nlohmann::json, ErrorText> outcome_;
};

}  // namespace vorla
