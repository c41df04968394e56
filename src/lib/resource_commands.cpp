/*
 * Loads three fixed JSON files from the resource folder given by the host environment. Each public
 * loader supplies just a relative path and two error prefixes; the shared helper joins the path,
 * reads the file anew on every call and returns the result unchanged.
 */
#include "resource_commands.h"

#include <string>
#include <string_view>

#include "json_file.h"
#include "quoted_path.h"

namespace vorla {

namespace {

constexpr std::string_view kNoResourceDir = "the program's folder is unknown";

struct Resource {
  std::string_view relative_path;
  std::string_view read_prefix;
  std::string_view parse_prefix;
};

CommandResult load_resource(const HostEnvironment& env, const Resource& resource) {
  // Joined to an empty folder, the path would stay relative and the read would depend on the
  // working folder.
  if (env.resource_dir.empty()) {
    return CommandResult::error("解析资源路径失败: " + std::string(kNoResourceDir) +
                                " (资源: " + std::string(resource.relative_path) + ")");
  }
  const std::filesystem::path path = env.resource_dir / resource.relative_path;
  return read_json_file(path, resource.read_prefix, resource.parse_prefix, " (路径: " + quoted_path(path) + ")");
}

}  // namespace

CommandResult load_default_data(const HostEnvironment& env) {
  return load_resource(env, {"config/default.json", "读取配置文件失败: ", "解析配置文件失败: "});
}

CommandResult load_options(const HostEnvironment& env) {
  return load_resource(env, {"config/options.json", "读取选项配置文件失败: ", "解析选项配置文件失败: "});
}

CommandResult load_templates(const HostEnvironment& env) {
  return load_resource(env, {"config/templates.json", "读取模板配置文件失败: ", "解析模板配置文件失败: "});
}

}  // namespace vorla
