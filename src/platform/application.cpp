/*
 * Brings the program up in a fixed order, then stays in the GTK main loop until the last window
 * closes. Start-up failures detected here go through fail_to_start, which prints one line and
 * exits. A window count shared by the editor's close callback and the automation handler decides
 * when the loop ends.
 */
#include "application.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "app_context.h"
#include "app_identity.h"
#include "cpu_rendering.h"
#include "editor_runtime.h"
#include "font_aliases.h"
#include "large_stack_thread.h"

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
      // An exception cannot reach the waiting thread by itself, so its text is carried over; the
      // empty `context` is what marks the failure.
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
    // With two windows open, the first close leaves 1 and the loop runs on; the second reaches 0
    // and ends it.
    if (--open == 0) gtk_main_quit();
  }
};

struct Automation {
  EditorRuntime& editor;
  WindowCount& windows;
};

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  auto& automation = *static_cast<Automation*>(data);
  automation.windows.opened();
  return automation.editor.open_window(true);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(kProductName).c_str());
  webkit_application_info_set_version(info, kVersionMajor, kVersionMinor, kVersionPatch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

}  // namespace

void run_application(std::unique_ptr<NativeDialogs> dialogs, std::unique_ptr<PageCallGate> call_gate) {
  prefer_cpu_rendering_without_gpu();
  alias_missing_app_fonts();
  // Built before GTK starts, so a broken context is reported even where there is no display.
  AppContext context = build_context_on_large_stack();
  if (!gtk_init_check(nullptr, nullptr)) fail_to_start("no display could be opened (is DISPLAY set?)");

  // These locals are handed out by reference and address, and stay valid throughout the main loop
  // because this function never returns.
  WindowCount windows;
  EditorRuntime editor(context, *dialogs, *call_gate, std::cout, [&windows] { windows.closed(); });
  Automation automation{editor, windows};
  // Under WebDriver the driver asks for the window; otherwise it opens at once.
  if (g_getenv("WEBKIT_INSPECTOR_SERVER") != nullptr) {
    webkit_web_context_set_automation_allowed(editor.web_context(), TRUE);
    // No window is counted yet, but the loop keeps running, since only closed() tests for 0.
    g_signal_connect(editor.web_context(), "automation-started", G_CALLBACK(on_automation_started), &automation);
  } else {
    windows.opened();
    editor.open_window(false);
  }
  gtk_main();
  std::exit(EXIT_SUCCESS);
}

}  // namespace vorla
