/*
 * Checks the JSON options of the open and save dialogs and turns them into typed requests.
 * read_common fills what both share, then each public function adds its own fields. Flags and
 * filters are checked here, titles and default paths through CommandArgs. A wrong type throws an
 * error that names the command and the option.
 */
#include "dialog_requests.h"

#include <string_view>

#include "command_args.h"

namespace vorla {

namespace {

using nlohmann::json;

// A missing key, a null value and args that are no object all give nullptr, so callers treat them
// alike as not set. The pointer leads into args and lives no longer than it.
const json* optional_member(const json& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  auto it = args.find(key);
  return it == args.end() || it->is_null() ? nullptr : &*it;
}

bool read_flag(std::string_view command, const json& args, std::string_view key) {
  const json* value = optional_member(args, key);
  if (value == nullptr) return false;
  if (!value->is_boolean()) throw invalid_type_error(command, key, *value, "a boolean");
  return value->get<bool>();
}

std::vector<std::string> read_extensions(std::string_view command, const json& list) {
  if (!list.is_array()) throw invalid_type_error(command, "filters", list, "a sequence");
  std::vector<std::string> extensions;
  for (const json& extension : list) {
    if (!extension.is_string()) throw invalid_type_error(command, "filters", extension, "a string");
    extensions.push_back(extension.get<std::string>());
  }
  return extensions;
}

// [{"name":"Text","extensions":["txt","md"]}] becomes one filter "Text" with two extensions. One
// bad entry rejects the whole list.
std::vector<FileFilter> read_filters(std::string_view command, const json& args) {
  const json* value = optional_member(args, "filters");
  if (value == nullptr) return {};
  if (!value->is_array()) throw invalid_type_error(command, "filters", *value, "a sequence");
  std::vector<FileFilter> filters;
  for (const json& entry : *value) {
    if (!entry.is_object()) throw invalid_type_error(command, "filters", entry, "struct DialogFilter");
    // The default stands in only for a missing key: a null name inside a filter is rejected,
    // unlike a null option at the top level. The same goes for extensions below.
    const json name = entry.value("name", json(""));
    if (!name.is_string()) throw invalid_type_error(command, "filters", name, "a string");
    filters.push_back({name.get<std::string>(), read_extensions(command, entry.value("extensions", json::array()))});
  }
  return filters;
}

// Args that are no object are read as an empty one, so every option then counts as absent.
CommandArgs reader_for(std::string_view command, const json& args) {
  return CommandArgs(std::string(command), args.is_object() ? args : json::object());
}

// What both dialogs take: the options as sent, a title and the file filters.
template <typename Request>
Request read_common(std::string_view command, const json& args) {
  Request request;
  request.options = args;
  request.title = reader_for(command, args).optional_string("title");
  request.filters = read_filters(command, args);
  return request;
}

}  // namespace

OpenDialogRequest read_open_dialog_request(const json& args) {
  OpenDialogRequest request = read_common<OpenDialogRequest>("open", args);
  request.multiple = read_flag("open", args, "multiple");
  request.directory = read_flag("open", args, "directory");
  request.default_path = reader_for("open", args).optional_string("defaultPath");
  return request;
}

SaveDialogRequest read_save_dialog_request(const json& args) {
  SaveDialogRequest request = read_common<SaveDialogRequest>("save", args);
  // Read as a path here, while the open dialog takes its defaultPath as a string.
  request.default_path = reader_for("save", args).optional_path("defaultPath");
  return request;
}

}  // namespace vorla
