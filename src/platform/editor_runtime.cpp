/*
 * Builds what the editor windows share, from the plugin commands up to the services bundle.
 * Members are initialised in the order the class declares them, so the plugin commands exist
 * before the router is given them, and the router and serial calls before the bundle.
 */
#include "editor_runtime.h"

#include "app_scheme.h"
#include "bridge_protocol.h"
#include "http_request_command.h"

namespace vorla {

namespace {

// Keeps the address of `out` and a reference to `dialogs`, so both must outlive the environment
// and its copies.
HostEnvironment host_environment(const AppContext& context, NativeDialogs& dialogs, std::ostream& out) {
  HostEnvironment environment;
  environment.resource_dir = context.resource_dir;
  environment.app_data_dir = context.app_data_dir;
  environment.out = &out;
  environment.save_prompt = [&dialogs](const std::string& title, const std::string& text) {
    return dialogs.ask_to_save(title, text);
  };
  environment.http_request = [](const nlohmann::json& args, Responder respond) {
    start_http_request(args, std::move(respond));
  };
  return environment;
}

// Runs inside the constructor, so the scheme is registered before a window can load from it.
WebKitWebContext* serving_context(const AssetServer& assets) {
  WebKitWebContext* context = webkit_web_context_get_default();
  register_app_scheme(context, assets);
  return context;
}

}  // namespace

EditorRuntime::EditorRuntime(const AppContext& context, NativeDialogs& dialogs, PageCallGate& call_gate,
                             std::ostream& out, std::function<void()> on_window_destroyed)
    : plugins_(context.permissions, context.file_scope, dialogs),
      router_(host_environment(context, dialogs, out), plugins_),
      services_{serving_context(context.assets), router_, calls_,   make_bridge_token(),
                std::move(on_window_destroyed),  dialogs, call_gate} {}

}  // namespace vorla
