#include "application.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "app_context.h"
#include "app_identity.h"
#include "app_scheme.h"
#include "bridge_protocol.h"
#include "command_router.h"
#include "http_request_command.h"
#include "large_stack_thread.h"
#include "main_window.h"

namespace vorla {

namespace {

constexpr int kStartFailure = 101;

[[noreturn]] void fail_to_start(std::string_view what) {
  std::cerr << "vorla-level-builder: " << what << '\n';
  std::exit(kStartFailure);
}

// The context is built on a thread with an 8 MiB stack, and the main thread waits for it.
AppContext build_context_on_large_stack() {
  std::optional<AppContext> context;
  std::string failure;
  const auto thread_error = run_on_thread_with_stack(kContextThreadStackSize, [&] {
    try {
      context.emplace(build_app_context());
    } catch (const std::exception& error) {
      failure = error.what();
    }
  });
  if (thread_error) fail_to_start("a thread with an 8 MiB stack could not be created: " + *thread_error);
  if (!context) fail_to_start("the application context failed during creation: " + failure);
  return std::move(*context);
}

// Windows alive; the program ends when the last one is gone.
struct WindowCount {
  int open = 0;
  void opened() { ++open; }
  void closed() {
    if (--open == 0) gtk_main_quit();
  }
};

struct Automation {
  WindowServices& services;
  WindowCount& windows;
};

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  auto& automation = *static_cast<Automation*>(data);
  automation.windows.opened();
  return open_main_window(automation.services, true);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(kProductName).c_str());
  webkit_application_info_set_version(info, 0, 14, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

HostEnvironment host_environment(const AppContext& context, NativeDialogs& dialogs) {
  HostEnvironment environment;
  environment.resource_dir = context.resource_dir;
  environment.app_data_dir = context.app_data_dir;
  environment.out = &std::cout;
  environment.save_prompt = [&dialogs](const std::string& title, const std::string& text) {
    return dialogs.ask_to_save(title, text);
  };
  environment.http_request = [](const nlohmann::json& args) { return http_request_command(args); };
  return environment;
}

}  // namespace

void run_application(std::unique_ptr<NativeDialogs> dialogs) {
  AppContext context = build_context_on_large_stack();
  if (!gtk_init_check(nullptr, nullptr)) fail_to_start("no display could be opened (is DISPLAY set?)");

  // The plugins (URL opener, dialogs, file system) and then the host commands behind them.
  PluginCommands plugins(context.permissions, context.file_scope, *dialogs);
  CommandRouter router(host_environment(context, *dialogs), plugins);

  WebKitWebContext* web_context = webkit_web_context_get_default();
  register_app_scheme(web_context, context.assets);
  WindowCount windows;
  WindowServices services{web_context, router, make_bridge_token(), [&windows] { windows.closed(); }};
  Automation automation{services, windows};
  // Under WebDriver the driver asks for the window; otherwise it opens at once.
  if (g_getenv("WEBKIT_INSPECTOR_SERVER") != nullptr) {
    webkit_web_context_set_automation_allowed(web_context, TRUE);
    g_signal_connect(web_context, "automation-started", G_CALLBACK(on_automation_started), &automation);
  } else {
    windows.opened();
    open_main_window(services, false);
  }
  gtk_main();
  std::exit(EXIT_SUCCESS);
}

}  // namespace vorla
