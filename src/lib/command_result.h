#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vorla {

// What a host command answers: a JSON value on success, or one error text that the
// bridge hands to the page as a plain string. A value may also be answered as the JSON text
// it was read from, so that a large file the page only reads is never held as a value here.
class CommandResult {
 public:
  static CommandResult ok(nlohmann::json value = nullptr) { return CommandResult(std::move(value)); }
  // `checked` must hold exactly one JSON value in UTF-8 (see check_json_text).
  static CommandResult ok_text(std::string checked) {
    return CommandResult(JsonText{std::move(checked), std::nullopt});
  }
  static CommandResult error(std::string text) { return CommandResult(ErrorText{std::move(text)}); }

  bool is_ok() const { return !std::holds_alternative<ErrorText>(outcome_); }
  // An answer given as text is read when first asked for (tests and callers that inspect it).
  const nlohmann::json& value() const {
    if (const auto* text = std::get_if<JsonText>(&outcome_)) {
      if (!text->read) text->read = nlohmann::json::parse(text->text);
      return *text->read;
    }
    return std::get<nlohmann::json>(outcome_);
  }
  // The value as JSON text: the text it was given as, or the value written compactly (bytes
  // that are not UTF-8, a file name say, become U+FFFD).
  std::string value_text() const { return value_text_between({}, {}); }
  // The same with `before` and `after` around it, made in one piece: an answer of megabytes is
  // not copied again to be wrapped.
  std::string value_text_between(std::string_view before, std::string_view after) const {
    std::string written;
    const std::string* text = nullptr;
    if (const auto* given = std::get_if<JsonText>(&outcome_)) {
      text = &given->text;
    } else {
      written = std::get<nlohmann::json>(outcome_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      text = &written;
    }
    std::string wrapped;
    wrapped.reserve(before.size() + text->size() + after.size());
    wrapped.append(before).append(*text).append(after);
    return wrapped;
  }
  const std::string& error_text() const { return std::get<ErrorText>(outcome_).text; }

 private:
  struct ErrorText {
    std::string text;
  };
  struct JsonText {
    std::string text;
    mutable std::optional<nlohmann::json> read;
  };
  explicit CommandResult(nlohmann::json value) : outcome_(std::move(value)) {}
  explicit CommandResult(ErrorText error) : outcome_(std::move(error)) {}
  explicit CommandResult(JsonText text) : outcome_(std::move(text)) {}

  std::variant<nlohmann::json, ErrorText, JsonText> outcome_;
};

}  // namespace vorla
