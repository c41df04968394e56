#include "bridge.h"

#include <jsc/jsc.h>

#include <vector>

#include "app_identity.h"
#include "bridge_protocol.h"
#include "command_args.h"
#include "main_loop.h"

namespace vorla {

namespace {

constexpr char kHandlerName[] = "host";
constexpr char kRefusal[] = "the host answers only its own page";
constexpr std::string_view kKeepRecoveryCopy = "bridge|keep_recovery_copy";
constexpr std::string_view kTakeRecoveryCopy = "bridge|take_recovery_copy";

// Every window's calls run on the one main thread, one after another.
SerialCalls& main_thread_calls() {
  static SerialCalls calls;
  return calls;
}

// Where one call's answer goes. It owns a reference on the reply, released on the main
// thread only.
struct AnswerTarget {
  WebKitScriptMessageReply* reply;
  std::uint64_t generation;
  std::shared_ptr<std::atomic<std::uint64_t>> page_generation;
};

// Main thread only.
void deliver(const AnswerTarget& target, const std::string& envelope) {
  // The envelope goes back as the reply's error text: a plain string that WebKit carries to the
  // page as it is, so no script value is made on this side. A value would have to be made in
  // the script context WebKit deserialised the message into, which it lets go of after ten
  // idle seconds; a value of any other context corrupts JavaScriptCore's heap, and holding
  // WebKit's context past that left the host its last owner, tearing its VM down mid-answer.
  if (target.generation == target.page_generation->load()) {
    webkit_script_message_reply_return_error_message(target.reply, envelope.c_str());
  }
  webkit_script_message_reply_unref(target.reply);
}

// The value's JSON text; nullopt when it has none (a BigInt, a cycle).
std::optional<std::string> json_text_of(JSCValue* value) {
  GCharPtr text(jsc_value_to_json(value, 0));
  if (!text) {
    jsc_context_clear_exception(jsc_value_get_context(value));
    return std::nullopt;
  }
  return std::string(text.get());
}

std::optional<std::string> string_member(JSCValue* object, const char* name) {
  GObjectPtr<JSCValue> member(jsc_value_object_get_property(object, name));
  if (!member || !jsc_value_is_string(member.get())) return std::nullopt;
  GCharPtr text(jsc_value_to_string(member.get()));
  return std::string(text.get());
}

// Each member of the argument object apart, so that the one the host cannot hold is named.
std::vector<SentArgument> members_of(JSCValue* object) {
  std::vector<SentArgument> members;
  GStrv keys = jsc_value_object_enumerate_properties(object);
  for (GStrv key = keys; key != nullptr && *key != nullptr; ++key) {
    GObjectPtr<JSCValue> member(jsc_value_object_get_property(object, *key));
    // JSON has no undefined: such a member is left out, as JSON.stringify leaves it out.
    if (!member || jsc_value_is_undefined(member.get())) continue;
    members.push_back({*key, json_text_of(member.get())});
  }
  g_strfreev(keys);
  return members;
}

SentMessage sent_message(JSCValue* message) {
  SentMessage sent;
  if (!jsc_value_is_object(message)) return sent;
  sent.token = string_member(message, "token");
  sent.name = string_member(message, "cmd");
  GObjectPtr<JSCValue> args(jsc_value_object_get_property(message, "args"));
  if (!args || jsc_value_is_undefined(args.get())) {
    sent.arguments.emplace();
  } else if (jsc_value_is_object(args.get()) && !jsc_value_is_array(args.get())) {
    sent.arguments = members_of(args.get());
  } else {
    sent.other_args = json_text_of(args.get());
  }
  return sent;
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

Responder Bridge::responder_for(WebKitScriptMessageReply* reply) const {
  const AnswerTarget target{webkit_script_message_reply_ref(reply), page_generation_->load(), page_generation_};
  // Called once, maybe from a worker thread: the reply goes back through the main loop.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  return [target, answered](CommandResult result) {
    if (answered->exchange(true)) return;
    post_to_main_loop([target, envelope = reply_envelope(result)] { deliver(target, envelope); });
  };
}

std::optional<CommandResult> Bridge::answer_recovery_call(const BridgeCall& call) {
  if (call.name == kKeepRecoveryCopy) {
    try {
      recovery_copy_ = CommandArgs("keep_recovery_copy", call.args).optional_string("copy");
    } catch (const InvalidArgs& error) {
      return CommandResult::error(error.what());
    }
    return CommandResult::ok();
  }
  if (call.name == kTakeRecoveryCopy) return recovery_copy_ ? CommandResult::ok(*recovery_copy_) : CommandResult::ok();
  return std::nullopt;
}

gboolean Bridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                            gpointer self_pointer) {
  auto& self = *static_cast<Bridge*>(self_pointer);
  std::optional<BridgeCall> call = read_bridge_call(sent_message(message), self.token_);
  const Responder respond = self.responder_for(reply);
  if (!call || !self.shows_app_page()) {
    respond(CommandResult::error(kRefusal));
    return TRUE;
  }
  if (call->invalid_args) {
    respond(CommandResult::error(*call->invalid_args));
    return TRUE;
  }
  if (std::optional<CommandResult> answer = self.answer_recovery_call(*call)) {
    respond(std::move(*answer));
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
