#include "bridge.h"

#include <jsc/jsc.h>

#include "app_identity.h"
#include "bridge_protocol.h"

namespace vorla {

namespace {

constexpr char kHandlerName[] = "host";
constexpr char kRefusal[] = "the host answers only its own page";

// Every window's calls run on the one main thread, one after another.
SerialCalls& main_thread_calls() {
  static SerialCalls calls;
  return calls;
}

// One answer on its way to the main loop. It owns a reference on the reply and on the
// script context, released on the main thread only.
struct PendingAnswer {
  WebKitScriptMessageReply* reply;
  JSCContext* script_context;
  std::uint64_t generation;
  std::shared_ptr<std::atomic<std::uint64_t>> page_generation;
  std::string envelope;
};

gboolean deliver(gpointer data) {
  std::unique_ptr<PendingAnswer> answer(static_cast<PendingAnswer*>(data));
  if (answer->generation == answer->page_generation->load()) {
    GObjectPtr<JSCValue> value(jsc_value_new_string(answer->script_context, answer->envelope.c_str()));
    webkit_script_message_reply_return_value(answer->reply, value.get());
  }
  webkit_script_message_reply_unref(answer->reply);
  g_object_unref(answer->script_context);
  return G_SOURCE_REMOVE;
}

std::optional<nlohmann::json> to_json(JSCValue* value) {
  GCharPtr text(jsc_value_to_json(value, 0));
  if (!text) return std::nullopt;
  nlohmann::json parsed = nlohmann::json::parse(text.get(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

}  // namespace

Bridge::Bridge(CommandRouter& router, std::string token, WindowControl window)
    : router_(router),
      token_(std::move(token)),
      window_(std::move(window)),
      content_manager_(webkit_user_content_manager_new()),
      page_generation_(std::make_shared<std::atomic<std::uint64_t>>(0)),
      alive_(std::make_shared<Bridge*>(this)) {
  const std::string script = bridge_script(token_);
  WebKitUserScript* user_script = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_manager_.get(), user_script);
  webkit_user_script_unref(user_script);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_.get(), kHandlerName, nullptr);
  g_signal_connect(content_manager_.get(), "script-message-with-reply-received::host", G_CALLBACK(on_message), this);
}

Bridge::~Bridge() {
  detach();
  g_signal_handlers_disconnect_by_data(content_manager_.get(), this);
}

void Bridge::detach() {
  page_generation_->fetch_add(1);
  if (view_ == nullptr) return;
  g_signal_handlers_disconnect_by_data(view_, this);
  view_ = nullptr;
}

void Bridge::attach(WebKitWebView* view) {
  view_ = view;
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
}

void Bridge::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event == WEBKIT_LOAD_STARTED) static_cast<Bridge*>(self)->page_generation_->fetch_add(1);
}

bool Bridge::shows_app_page() const {
  const char* uri = view_ != nullptr ? webkit_web_view_get_uri(view_) : nullptr;
  return uri != nullptr && is_app_origin_uri(uri);
}

Responder Bridge::responder_for(JSCValue* message, WebKitScriptMessageReply* reply) const {
  auto answer = std::make_shared<PendingAnswer>(PendingAnswer{
      webkit_script_message_reply_ref(reply),
      JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))),
      page_generation_->load(),
      page_generation_,
      {},
  });
  // Called once, maybe from a worker thread: the reply goes back through the main loop.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  return [answer, answered](CommandResult result) {
    if (answered->exchange(true)) return;
    auto pending = std::make_unique<PendingAnswer>(*answer);
    pending->envelope = reply_envelope(result);
    g_main_context_invoke(nullptr, deliver, pending.release());
  };
}

gboolean Bridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                            gpointer self_pointer) {
  auto& self = *static_cast<Bridge*>(self_pointer);
  std::optional<nlohmann::json> parsed = to_json(message);
  std::optional<BridgeCall> call = parsed ? read_bridge_call(*parsed, self.token_) : std::nullopt;
  const Responder respond = self.responder_for(message, reply);
  if (!call || !self.shows_app_page()) {
    respond(CommandResult::error(kRefusal));
    return TRUE;
  }
  main_thread_calls().run([alive = std::weak_ptr<Bridge*>(self.alive_), call = std::move(*call), respond] {
    const std::shared_ptr<Bridge*> bridge = alive.lock();
    if (!bridge) return respond(CommandResult::error(kRefusal));  // its window is gone; nobody listens
    try {
      (*bridge)->router_.route(call.name, call.args, (*bridge)->window_, respond);
    } catch (const std::exception& failure) {
      respond(CommandResult::error(failure.what()));
    }
  });
  return TRUE;
}

}  // namespace vorla
