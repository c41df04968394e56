// Start-up: the editor's window until its desktop layout is interactive, against a blank
// WebKitGTK window whose page comes from the same kind of app:// scheme, until first paint. Run through
// bench/startup.sh, which starts each variant several times on a virtual display and prints the figures side by side.
//   startup_bench editor|blank
// Prints the milliseconds from process start (VORLA_BENCH_LAUNCHED_NS, the launcher's clock
// at exec, or the kernel's start time of the process) to the first painted frame that
// shows the page's text (blank) or the finished layout (editor).
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app_context.h"
#include "cpu_rendering.h"
#include "editor_runtime.h"
#include "font_aliases.h"
#include "layerless_painting.h"
#include "scripted_dialogs.h"

namespace {

// Resolves once `ready()` holds and a frame showing it has been drawn. `ready()` is checked after
// every change of the page rather than on a timer, so the frame waited for is the first one that
// can show it, not one a polling period later.
constexpr char kWaitForPaint[] = R"JS(
  return new Promise((resolve) => {
    const painted = () => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)));
    if (ready()) return painted();
    const watcher = new MutationObserver(() => {
      if (!ready()) return;
      watcher.disconnect();
      painted();
    });
    watcher.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  });)JS";

// The blank page is ready once it shows text; the editor once its layout has finished
// mounting (shortcuts registered), which the layout marks with data-ready.
constexpr char kBlankReady[] = "const ready = () => document.body && document.body.innerText.trim();";
constexpr char kEditorReady[] = "const ready = () => document.querySelector('[data-ready=\"true\"]') !== null;";

constexpr char kBlankPage[] = "<!doctype html><html><body><p>blank</p></body></html>";

double now_ns(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Milliseconds since the process started.
double elapsed_ms() {
  if (const char* launched = std::getenv("VORLA_BENCH_LAUNCHED_NS")) {
    return (now_ns(CLOCK_REALTIME) - std::stod(launched)) / 1e6;
  }
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 20; ++i) fields >> field;  // field 22 of the whole line: start time in ticks
  const double started_ns = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK)) * 1e9;
  return (now_ns(CLOCK_BOOTTIME) - started_ns) / 1e6;
}

void on_painted(GObject* view, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (error != nullptr) {
    std::cerr << "waiting for the first paint failed: " << error->message << '\n';
    std::exit(1);
  }
  g_object_unref(value);
  std::cout << elapsed_ms() << '\n';
  std::exit(0);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer ready_script) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const std::string script = std::string(static_cast<const char*>(ready_script)) + kWaitForPaint;
  webkit_web_view_call_async_javascript_function(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                                 on_painted, nullptr);
}

void serve_blank(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(kBlankPage, sizeof kBlankPage - 1, nullptr);
  webkit_uri_scheme_request_finish(request, stream, sizeof kBlankPage - 1, "text/html");
  g_object_unref(stream);
}

WebKitWebView* open_blank_window() {
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "app");
  webkit_web_context_register_uri_scheme(context, "app", serve_blank, nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  GtkWidget* view = webkit_web_view_new_with_context(context);
  if (vorla::composites_in_software()) vorla::paint_without_layers(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)));
  gtk_widget_set_size_request(view, 1200, 800);
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "app://localhost/index.html");
  gtk_widget_show_all(window);
  return WEBKIT_WEB_VIEW(view);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "editor" && mode != "blank") {
    std::cerr << "usage: " << argv[0] << " editor|blank\n";
    return 2;
  }
  // Both windows paint and find fonts as the program does (the CPU painter and no compositing layers where there
  // is no GPU, the page's missing fonts aliased): like with like.
  vorla::prefer_cpu_rendering_without_gpu();
  vorla::alias_missing_app_fonts();
  if (!gtk_init_check(nullptr, nullptr)) {
    std::cerr << "no display\n";
    return 1;
  }
  if (mode == "blank") {
    g_signal_connect(open_blank_window(), "load-changed", G_CALLBACK(on_load_changed), const_cast<char*>(kBlankReady));
    gtk_main();
    return 1;
  }
  // The editor as the program builds it, with dialogs that are never asked; standard
  // output carries the figure only.
  const vorla::AppContext context = vorla::build_app_context();
  vorla::ScriptedDialogs dialogs({}, std::make_shared<vorla::TestRecord>(std::filesystem::path()));
  vorla::PageCallGate call_gate;
  vorla::EditorRuntime editor(context, dialogs, call_gate, std::cerr, [] { gtk_main_quit(); });
  g_signal_connect(editor.open_window(false), "load-changed", G_CALLBACK(on_load_changed),
                   const_cast<char*>(kEditorReady));
  gtk_main();
  return 1;
}
