#include "main_window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_identity.h"
#include "bridge.h"
#include "cpu_rendering.h"
#include "drop_tracker.h"
#include "gobject_ptr.h"
#include "layerless_painting.h"
#include "window_icon.h"

namespace vorla {

namespace {

constexpr char kEditorWindowKey[] = "vorla-editor-window";

// Hands the request to the page's close listener (frontend/host/window.ts); true when the
// page has one. Without it the window closes at once, so the program can always be closed.
constexpr char kAskPageToClose[] = R"JS((() => {
  const listener = window.hostBridge && window.hostBridge.closeRequestedListener;
  if (typeof listener !== "function") return false;
  listener();
  return true;
})())JS";

constexpr char kPageStoppedTitle[] = "编辑器页面已停止运行";
constexpr char kStoppedWithEditsText[] =
    "编辑器页面已停止运行，还有未保存的修改。重新加载后可以保存这些修改；选择“不保存”将关闭窗口并丢弃它们。";
constexpr char kPageStartingTitle[] = "编辑器页面正在加载";
constexpr char kStartingWithEditsText[] =
    "编辑器页面正在加载，未保存的修改尚未恢复。重新加载后可以保存这些修改；选择“不保存”将关闭窗口并丢弃它们。";

// Why the page went, and, only when the page handed over a recovery copy, that its unsaved
// edits come back with it.
std::string page_stopped_text(WebKitWebProcessTerminationReason reason, bool holds_recovery_copy) {
  const std::string cause =
      reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "编辑器页面因内存不足而终止。" : "编辑器页面意外终止。";
  return cause + (holds_recovery_copy ? "重新加载后将恢复未保存的修改，是否现在重新加载？" : "是否现在重新加载？");
}

GdkPixbuf* load_icon() {
  const auto png = window_icon_png();
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
  if (!loader || !gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), nullptr) ||
      !gdk_pixbuf_loader_close(loader.get(), nullptr)) {
    return nullptr;
  }
  GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader.get());
  return icon ? GDK_PIXBUF(g_object_ref(icon)) : nullptr;
}

class EditorWindow;

// The editor window a GtkWindow holds; nullptr once it is gone.
EditorWindow* window_of(GtkWidget* window) {
  return static_cast<EditorWindow*>(g_object_get_data(G_OBJECT(window), kEditorWindowKey));
}

// One editor window. It belongs to its GtkWindow and goes with it.
class EditorWindow {
 public:
  EditorWindow(WindowServices& services, bool controlled_by_automation);

  WebKitWebView* view() const { return view_; }

 private:
  void build(bool controlled_by_automation);
  void size_window(bool controlled_by_automation);
  void connect_signals();
  void request_close();
  void ask_page_to_close();
  void destroy_later();
  void allow_dropped(const std::vector<std::string>& uris) const;
  void ask_later(void (EditorWindow::*ask)());
  void offer_reload();
  void close_without_page();
  void reload();

  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static void on_close_asked(GObject* view, GAsyncResult* result, gpointer window);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer);
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer);
  static void on_view_close(WebKitWebView*, gpointer self);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self);
  static gboolean on_button_press(GtkWidget*, GdkEventButton*, gpointer self);
  static gboolean on_drag_drop(GtkWidget*, GdkDragContext* drag, gint, gint, guint, gpointer self);
  static void on_drag_data(GtkWidget*, GdkDragContext* drag, gint, gint, GtkSelectionData* data, guint, guint,
                           gpointer self);

  WindowServices& services_;
  Bridge bridge_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  bool closing_ = false;
  // Set while the page's process is gone and the page was not reloaded: why it went.
  std::optional<WebKitWebProcessTerminationReason> page_stopped_;
  bool asking_ = false;  // one of the boxes about the stopped page is up or waits for the calls
  DropTracker drops_;
};

EditorWindow::EditorWindow(WindowServices& services, bool controlled_by_automation)
    : services_(services),
      bridge_(services.router, services.calls, services.call_gate, services.bridge_token,
              WindowControl{[this] { request_close(); }, [this] { destroy_later(); }}) {
  build(controlled_by_automation);
  connect_signals();
}

void EditorWindow::build(bool controlled_by_automation) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), std::string(kWindowTitle).c_str());
  gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
  if (GObjectPtr<GdkPixbuf> icon{load_icon()}) gtk_window_set_icon(GTK_WINDOW(window_), icon.get());

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", services_.web_context,
                                       "user-content-manager", bridge_.content_manager(), "is-controlled-by-automation",
                                       controlled_by_automation, nullptr));
  if (composites_in_software()) paint_without_layers(webkit_web_view_get_settings(view_));
  size_window(controlled_by_automation);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  bridge_.attach(view_);
  g_object_set_data_full(G_OBJECT(window_), kEditorWindowKey, this,
                         [](gpointer self) { delete static_cast<EditorWindow*>(self); });
  webkit_web_view_load_uri(view_, std::string(kStartPage).c_str());
  gtk_widget_show_all(window_);
}

void EditorWindow::size_window(bool controlled_by_automation) {
  if (controlled_by_automation) {
    // The driver may size the window as a phone's screen to test the narrow layouts; it starts
    // at the user's size.
    gtk_window_set_default_size(GTK_WINDOW(window_), kWindowWidth, kWindowHeight);
    return;
  }
  // A fixed-size window takes the size its content asks for: the page's 1200 × 800.
  gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
  gtk_widget_set_size_request(GTK_WIDGET(view_), kWindowWidth, kWindowHeight);
}

void EditorWindow::connect_signals() {
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
  g_signal_connect(view_, "close", G_CALLBACK(on_view_close), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
  g_signal_connect(view_, "button-press-event", G_CALLBACK(on_button_press), this);
  g_signal_connect(view_, "drag-drop", G_CALLBACK(on_drag_drop), this);
  g_signal_connect(view_, "drag-data-received", G_CALLBACK(on_drag_data), this);
}

// While the program holds unsaved edits that the page shown does not (it is gone, or starting
// and has not brought them back yet), the page cannot answer for them: the program asks itself.
void EditorWindow::request_close() {
  if (closing_) return;
  if (page_stopped_ || bridge_.page_lacks_recovery_copy()) return ask_later(&EditorWindow::close_without_page);
  ask_page_to_close();
}

void EditorWindow::ask_page_to_close() {
  // The answer may come after the window is gone: it holds the GtkWindow, not this.
  webkit_web_view_evaluate_javascript(view_, kAskPageToClose, -1, nullptr, nullptr, nullptr, on_close_asked,
                                      g_object_ref(window_));
}

void EditorWindow::on_close_asked(GObject* view, GAsyncResult* result, gpointer window) {
  GError* error = nullptr;
  GObjectPtr<JSCValue> answer(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error));
  const bool page_decides = answer && jsc_value_is_boolean(answer.get()) && jsc_value_to_boolean(answer.get());
  if (error != nullptr) g_error_free(error);
  EditorWindow* self = window_of(GTK_WIDGET(window));
  if (!page_decides && self != nullptr) self->destroy_later();
  g_object_unref(window);
}

// The window goes from the main loop, after the call that asked for it has been answered.
void EditorWindow::destroy_later() {
  if (closing_) return;
  closing_ = true;
  g_idle_add(
      [](gpointer window) {
        gtk_widget_destroy(GTK_WIDGET(window));
        g_object_unref(window);
        return G_SOURCE_REMOVE;
      },
      g_object_ref(window_));
}

gboolean EditorWindow::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<EditorWindow*>(self)->request_close();
  return TRUE;
}

void EditorWindow::on_destroy(GtkWidget*, gpointer self) {
  auto& window = *static_cast<EditorWindow*>(self);
  window.closing_ = true;
  window.bridge_.detach();
  g_signal_handlers_disconnect_by_data(window.view_, self);
  if (window.services_.on_window_destroyed) window.services_.on_window_destroyed();
}

gboolean EditorWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                        gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri != nullptr && is_app_origin_uri(uri)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

GtkWidget* EditorWindow::on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

void EditorWindow::on_view_close(WebKitWebView*, gpointer self) { static_cast<EditorWindow*>(self)->destroy_later(); }

void EditorWindow::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  auto& window = *static_cast<EditorWindow*>(self);
  window.page_stopped_ = reason;
  window.bridge_.forget_page();
  window.ask_later(&EditorWindow::offer_reload);
}

// A click on the stopped page's empty window offers the reload again.
gboolean EditorWindow::on_button_press(GtkWidget*, GdkEventButton*, gpointer self) {
  auto& window = *static_cast<EditorWindow*>(self);
  if (!window.page_stopped_) return FALSE;
  window.ask_later(&EditorWindow::offer_reload);
  return TRUE;
}

// A box waits for the user in a loop of its own: asked from the main loop, not from inside
// a signal, and only once the calls in progress have ended, so that what it says of the recovery
// copy holds (a save running as the page died may yet let the copy go). One box at a time: an ask
// while one is up or waiting is dropped. The window may be gone by then; it stays until the box
// is answered.
void EditorWindow::ask_later(void (EditorWindow::*ask)()) {
  struct Asking {
    std::shared_ptr<GtkWidget> window;
    void (EditorWindow::*ask)();
  };
  g_idle_add(
      [](gpointer data) {
        const std::unique_ptr<Asking> asking(static_cast<Asking*>(data));
        EditorWindow* self = window_of(asking->window.get());
        if (self == nullptr || self->closing_ || self->asking_) return G_SOURCE_REMOVE;
        self->asking_ = true;
        self->services_.calls.run([window = asking->window, ask = asking->ask] {
          EditorWindow* editor = window_of(window.get());
          if (editor == nullptr) return;
          if (!editor->closing_) (editor->*ask)();
          editor->asking_ = false;
        });
        return G_SOURCE_REMOVE;
      },
      new Asking{std::shared_ptr<GtkWidget>(GTK_WIDGET(g_object_ref(window_)), GObjectUnref()), ask});
}

void EditorWindow::offer_reload() {
  if (page_stopped_ && services_.dialogs.ask_to_reload(
                           kPageStoppedTitle, page_stopped_text(*page_stopped_, bridge_.holds_recovery_copy()))) {
    reload();
  }
}

// The page that could save or drop the unsaved edits is gone, or has not brought them back yet,
// but the recovery copy holds them: closing asks as the page's own close guard does, and
// reloading lets them be saved. A page that brought them back meanwhile is asked itself.
void EditorWindow::close_without_page() {
  const bool stopped = page_stopped_.has_value();
  if (!stopped && !bridge_.page_lacks_recovery_copy()) return ask_page_to_close();
  if (!bridge_.holds_recovery_copy()) return destroy_later();
  const char* title = stopped ? kPageStoppedTitle : kPageStartingTitle;
  const char* text = stopped ? kStoppedWithEditsText : kStartingWithEditsText;
  switch (services_.dialogs.ask_to_close_stopped_page(title, text)) {
    case StoppedPageChoice::Reload:
      return reload();
    case StoppedPageChoice::CloseWithoutSaving:
      return destroy_later();
    case StoppedPageChoice::Cancel:
      return;
  }
}

void EditorWindow::reload() {
  if (closing_) return;
  page_stopped_.reset();
  webkit_web_view_load_uri(view_, std::string(kStartPage).c_str());
}

gboolean EditorWindow::on_drag_drop(GtkWidget*, GdkDragContext* drag, gint, gint, guint, gpointer self_pointer) {
  auto& self = *static_cast<EditorWindow*>(self_pointer);
  self.allow_dropped(self.drops_.dropped(drag));
  return FALSE;  // WebKit goes on; the navigation to the file is refused by the policy
}

void EditorWindow::on_drag_data(GtkWidget*, GdkDragContext* drag, gint, gint, GtkSelectionData* data, guint, guint,
                                gpointer self_pointer) {
  auto& self = *static_cast<EditorWindow*>(self_pointer);
  std::vector<std::string> uris;
  if (gchar** listed = gtk_selection_data_get_uris(data)) {
    for (gchar** uri = listed; *uri != nullptr; ++uri) uris.emplace_back(*uri);
    g_strfreev(listed);
  }
  self.allow_dropped(self.drops_.data_received(drag, std::move(uris)));
}

// Dropped files and folders may be used for the rest of the run, before the page sees them.
void EditorWindow::allow_dropped(const std::vector<std::string>& uris) const {
  for (const std::string& uri : uris) {
    if (GCharPtr path{g_filename_from_uri(uri.c_str(), nullptr, nullptr)}) {
      services_.router.plugins().allow_dropped(path.get());
    }
  }
}

}  // namespace

WebKitWebView* open_main_window(WindowServices& services, bool controlled_by_automation) {
  auto window = std::make_unique<EditorWindow>(services, controlled_by_automation);
  return window.release()->view();  // now owned by its GtkWindow
}

}  // namespace vorla
