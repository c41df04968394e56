#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace vorla {

// The plugin commands that the app's own page may call. Everything else is refused before
// the command runs.
class PermissionList {
 public:
  // The lists this program is built with.
  static PermissionList for_app_page();

  void allow(std::string_view plugin, std::string_view command);
  bool allows(std::string_view plugin, std::string_view command) const;
  // nullopt when allowed; otherwise the refusal text "<plugin>.<command> not allowed by ACL".
  std::optional<std::string> check(std::string_view plugin, std::string_view command) const;

 private:
  std::set<std::pair<std::string, std::string>, std::less<>> allowed_;
};

}  // namespace vorla
