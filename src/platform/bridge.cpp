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
constexpr std::string_view kRecoveryCopyRestored = "bridge|recovery_copy_restored";
constexpr std::string_view kKeepCommand = "keep_recovery_copy";
constexpr std::string_view kWriteTextFile = "plugin:fs|write_text_file";

// Where one call's answer goes. It owns a reference on the reply, released on the main
// thread only.
struct AnswerTarget {
  WebKitScriptMessageReply* reply;
  std::uint64_t generation;
  std::shared_ptr<std::atomic<std::uint64_t>> page_generation;
  std::shared_ptr<AnswerParts> answer_parts;
};

// The reply to the answer: its text, or for a long one the note to pull its parts, which are
// kept meanwhile. Main thread only.
std::string reply_text(const AnswerTarget& target, LongAnswer answer) {
  if (answer.part_ends.size() == 1) return std::move(answer.text);
  const std::string id = std::to_string(++target.answer_parts->made);
  const std::size_t count = answer.part_ends.size();
  target.answer_parts->waiting.emplace(id, std::move(answer));
  return pull_answer_reply(id, count);
}

// Main thread only.
void deliver(const AnswerTarget& target, LongAnswer answer) {
  // The envelope goes back as the reply's error text: a plain string that WebKit carries to the
  // page as it is, so no script value is made on this side. A value would have to be made in
  // the script context WebKit deserialised the message into, which WebKit lets go of once it
  // has stood idle; a value of any other context corrupts JavaScriptCore's heap, and a host
  // holding WebKit's context past then is its last owner and tears its VM down mid-answer.
  if (target.generation == target.page_generation->load()) {
    webkit_script_message_reply_return_error_message(target.reply, reply_text(target, std::move(answer)).c_str());
  }
  webkit_script_message_reply_unref(target.reply);
}

struct GBytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};

// A string's UTF-8 text, NUL bytes included. One pass over its bytes, writing no JSON: the
// main-loop step stays short for megabytes.
std::string text_of(JSCValue* string) {
  const std::unique_ptr<GBytes, GBytesUnref> bytes(jsc_value_to_string_as_bytes(string));
  gsize size = 0;
  const auto* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes.get(), &size)) : nullptr;
  return data != nullptr ? std::string(data, size) : std::string();
}

// Runs the call; what escapes the command becomes its answer. The arguments are taken.
void route(BridgeCall& call, CommandRouter& router, const WindowControl& window, const Responder& respond) {
  try {
    router.route(call.name, std::move(call.args), window, respond);
  } catch (const std::exception& failure) {
    respond(CommandResult::error(failure.what()));
  }
}

// The copy may be megabytes: a text moves out of the arguments; anything else is read as any
// argument is.
std::optional<std::string> take_copy_argument(nlohmann::json& args) {
  if (const auto copy = args.find("copy"); copy != args.end() && copy->is_string()) {
    std::string text = std::move(copy->get_ref<std::string&>());
    args.erase(copy);
    return text;
  }
  return CommandArgs(std::string(kKeepCommand), args).optional_string("copy");
}

// The state of the page's document that a write stores, taken out of its arguments: the command
// never sees it.
std::optional<DocumentSave> take_document_state(BridgeCall& call) {
  if (call.name != kWriteTextFile) return std::nullopt;
  nlohmann::json stated = nlohmann::json::object();
  for (const char* key : {"documentRevision", "documentIdentity"}) {
    if (const auto found = call.args.find(key); found != call.args.end()) {
      stated[key] = std::move(*found);
      call.args.erase(key);
    }
  }
  const CommandArgs args("write_text_file", stated);
  const std::optional<DocumentRevision> revision = args.optional_number("documentRevision");
  const std::optional<DocumentIdentity> identity = args.optional_number("documentIdentity");
  const auto path = call.args.find("path");
  if (!revision || path == call.args.end() || !path->is_string()) return std::nullopt;
  return DocumentSave{*revision, identity, path->get<std::string>()};
}

// The copy as the page reads it back: {copy, savedTo?}, or null.
CommandResult taken_copy_answer(std::optional<TakenCopy> taken) {
  if (!taken) return CommandResult::ok();
  nlohmann::json answer = nlohmann::json::object();
  answer["copy"] = std::move(taken->text);
  if (taken->saved_to) answer["savedTo"] = std::move(*taken->saved_to);
  return CommandResult::ok(std::move(answer));
}

// Notes in `written` whether the command succeeded, as its answer goes by.
Responder noting_success(std::shared_ptr<bool> written, Responder respond) {
  return [written = std::move(written), respond = std::move(respond)](CommandResult result) {
    *written = result.is_ok();
    respond(std::move(result));
  };
}

std::optional<std::string> string_member(JSCValue* object, const char* name) {
  GObjectPtr<JSCValue> member(jsc_value_object_get_property(object, name));
  if (!member || !jsc_value_is_string(member.get())) return std::nullopt;
  return text_of(member.get());
}

}  // namespace

Bridge::Bridge(CommandRouter& router, SerialCalls& calls, PageCallGate& call_gate, std::string token,
               WindowControl window)
    : router_(router),
      calls_(calls),
      call_gate_(call_gate),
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
  forget_page();
  if (view_ == nullptr) return;
  g_signal_handlers_disconnect_by_data(view_, this);
  view_ = nullptr;
}

void Bridge::attach(WebKitWebView* view) {
  view_ = view;
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
}

void Bridge::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event == WEBKIT_LOAD_STARTED) static_cast<Bridge*>(self)->forget_page();
}

void Bridge::forget_page() {
  page_generation_->fetch_add(1);
  parts_.clear();                  // a call the page began and never made
  answer_parts_->waiting.clear();  // answers the page will never pull
}

bool Bridge::shows_app_page() const {
  const char* uri = view_ != nullptr ? webkit_web_view_get_uri(view_) : nullptr;
  return uri != nullptr && is_app_origin_uri(uri);
}

Responder Bridge::responder_for(WebKitScriptMessageReply* reply, std::uint64_t generation) const {
  const AnswerTarget target{webkit_script_message_reply_ref(reply), generation, page_generation_, answer_parts_};
  // Called once, maybe from a worker thread, where the answer is written as text; the reply goes
  // back through the main loop.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  return [target, answered](CommandResult result) {
    if (answered->exchange(true)) return;
    LongAnswer answer{reply_envelope(result), {}, 0};
    answer.part_ends = answer_part_ends(answer.text);
    post_to_main_loop([target, answer = std::move(answer)]() mutable { deliver(target, std::move(answer)); });
  };
}

// An argument the page sent: {kind, text}, or {kind, part} when its text went ahead in parts.
SentArgument Bridge::sent_argument(std::string key, JSCValue* value) {
  SentArgument argument{std::move(key), std::nullopt, false};
  if (!value || !jsc_value_is_object(value)) return argument;
  argument.is_string = string_member(value, "kind") == "string";
  argument.text = string_member(value, "text");
  if (argument.text) return argument;
  const std::optional<std::string> part = string_member(value, "part");
  if (const auto found = part ? parts_.find(*part) : parts_.end(); found != parts_.end()) {
    argument.text = std::move(found->second);
    parts_.erase(found);
  }
  return argument;
}

// Each member of the argument object apart, so that the one the host cannot hold is named.
std::vector<SentArgument> Bridge::members_of(JSCValue* object) {
  std::vector<SentArgument> members;
  GStrv keys = jsc_value_object_enumerate_properties(object);
  for (GStrv key = keys; key != nullptr && *key != nullptr; ++key) {
    GObjectPtr<JSCValue> member(jsc_value_object_get_property(object, *key));
    members.push_back(sent_argument(*key, member.get()));
  }
  g_strfreev(keys);
  return members;
}

// What the message holds, as texts a worker can read.
SentMessage Bridge::sent_message(JSCValue* message) {
  SentMessage sent;
  sent.token = string_member(message, "token");
  sent.name = string_member(message, "cmd");
  GObjectPtr<JSCValue> args(jsc_value_object_get_property(message, "args"));
  if (args && jsc_value_is_object(args.get()) && !jsc_value_is_array(args.get())) {
    sent.arguments = members_of(args.get());
  } else if (GObjectPtr<JSCValue> whole(jsc_value_object_get_property(message, "whole"));
             whole && jsc_value_is_object(whole.get())) {
    sent.other_args = sent_argument("args", whole.get());
  }
  return sent;
}

// A part of a long argument text ({token, part, text}) is kept until its call takes it.
bool Bridge::keep_part(JSCValue* message) {
  const std::optional<std::string> part = string_member(message, "part");
  if (!part) return false;
  parts_[*part] += string_member(message, "text").value_or("");
  return true;
}

// The next part of a long answer ({token, answer}), as it stands; the last one lets it go.
bool Bridge::give_answer_part(JSCValue* message, WebKitScriptMessageReply* reply) {
  const std::optional<std::string> id = string_member(message, "answer");
  if (!id) return false;
  auto& waiting = answer_parts_->waiting;
  const auto found = waiting.find(*id);
  if (found == waiting.end()) {
    webkit_script_message_reply_return_error_message(reply, reply_envelope(CommandResult::error(kRefusal)).c_str());
    return true;
  }
  LongAnswer& answer = found->second;
  const std::size_t start = answer.given == 0 ? 0 : answer.part_ends[answer.given - 1];
  const std::size_t end = answer.part_ends[answer.given++];
  webkit_script_message_reply_return_error_message(reply, answer.text.substr(start, end - start).c_str());
  if (answer.given == answer.part_ends.size()) waiting.erase(found);
  return true;
}

// Kept at once, never waiting for a dialog.
void Bridge::keep_recovery_copy(BridgeCall& call, const Responder& respond, std::uint64_t generation) {
  try {
    std::optional<std::string> copy = take_copy_argument(call.args);
    const CommandArgs args(std::string(kKeepCommand), std::move(call.args));
    recovery_copy_.keep(std::move(copy), generation, args.optional_number("revision"),
                        args.optional_number("identity"));
    respond(CommandResult::ok());
  } catch (const InvalidArgs& error) {
    respond(CommandResult::error(error.what()));
  }
}

// Answered once the calls before it have ended: a save still running may yet make the copy
// stale, and a stale copy is never handed back.
void Bridge::take_recovery_copy(const Responder& respond, std::uint64_t generation) {
  calls_.run([alive = std::weak_ptr<Bridge*>(alive_), respond, generation] {
    const std::shared_ptr<Bridge*> bridge = alive.lock();
    if (!bridge) return respond(CommandResult::error(kRefusal));  // its window is gone; nobody listens
    // Writing a copy of megabytes into the answer's text takes long: a worker does it.
    (*bridge)->reading_.run([copy = (*bridge)->recovery_copy_.take(generation), gate = &(*bridge)->call_gate_,
                             respond]() mutable -> std::function<void()> {
      gate->pass(PageCall{CallKind::Named, std::string(kTakeRecoveryCopy)},
                 respond)(taken_copy_answer(std::move(copy)));
      return nullptr;
    });
  });
}

gboolean Bridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                            gpointer self_pointer) {
  auto& self = *static_cast<Bridge*>(self_pointer);
  // Only the bridge's own script in the app's own page is answered.
  const bool own =
      self.shows_app_page() && jsc_value_is_object(message) && string_member(message, "token") == self.token_;
  if (own && self.give_answer_part(message, reply)) return TRUE;
  // The page the message came from: its answer and its recovery copy are that page's.
  const std::uint64_t generation = self.page_generation_->load();
  const Responder respond = self.responder_for(reply, generation);
  if (!own) {
    respond(CommandResult::error(kRefusal));
    return TRUE;
  }
  if (self.keep_part(message)) {
    respond(CommandResult::ok());
    return TRUE;
  }
  // Only the texts are taken here; reading them as JSON holds up nothing on the main loop.
  self.reading_.run([sent = self.sent_message(message), token = self.token_,
                     alive = std::weak_ptr<Bridge*>(self.alive_), respond, generation]() -> std::function<void()> {
    auto call = std::make_shared<std::optional<BridgeCall>>(read_bridge_call(sent, token));
    return [alive, call, respond, generation] {
      const std::shared_ptr<Bridge*> bridge = alive.lock();
      // A malformed message gets the refusal; without a bridge nobody listens.
      if (!*call || !bridge) return respond(CommandResult::error(kRefusal));
      (*bridge)->answer(std::move(**call), respond, generation);
    };
  });
  return TRUE;
}

// Main thread, in the order the page sent its calls.
void Bridge::answer(BridgeCall call, const Responder& respond, std::uint64_t generation) {
  if (call.invalid_args) return respond(CommandResult::error(*call.invalid_args));
  if (call.name == kKeepRecoveryCopy) return keep_recovery_copy(call, respond, generation);
  if (call.name == kTakeRecoveryCopy) return take_recovery_copy(respond, generation);
  if (call.name == kRecoveryCopyRestored) {
    recovery_copy_.note_brought_back(generation);
    return call_gate_.pass_answer(page_call_of(call.name, call.args), respond)(CommandResult::ok());
  }
  if (!CommandRouter::needs_main_thread(call.name)) return run_on_worker(std::move(call), respond, generation);
  calls_.run([alive = std::weak_ptr<Bridge*>(alive_), call = std::move(call), respond]() mutable {
    const std::shared_ptr<Bridge*> bridge = alive.lock();
    if (!bridge) return respond(CommandResult::error(kRefusal));  // its window is gone; nobody listens
    route(call, (*bridge)->router_, (*bridge)->window_, respond);
  });
}

// A call that needs no main thread. A write of the page's document is noted as saved once it is
// written, on the main loop before the next call starts, even while its answer is held back.
void Bridge::run_on_worker(BridgeCall call, const Responder& respond, std::uint64_t generation) {
  std::optional<DocumentSave> saving;
  try {
    saving = take_document_state(call);
  } catch (const InvalidArgs& error) {
    return respond(CommandResult::error(error.what()));
  }
  // The router and the gate outlive the calls; the bridge may not, and is not touched off the main loop.
  calls_.run_on_worker([alive = std::weak_ptr<Bridge*>(alive_), router = &router_, gate = &call_gate_, window = window_,
                        call = std::move(call), respond, generation,
                        saving = std::move(saving)]() mutable -> std::function<void()> {
    if (alive.expired()) {
      respond(CommandResult::error(kRefusal));
      return nullptr;
    }
    Responder answer = gate->pass(page_call_of(call.name, call.args), respond);
    if (!saving) {
      route(call, *router, window, answer);
      return nullptr;
    }
    auto written = std::make_shared<bool>(false);
    route(call, *router, window, noting_success(written, std::move(answer)));
    return [alive, generation, saving = std::move(*saving), written]() mutable {
      const std::shared_ptr<Bridge*> bridge = alive.lock();
      if (bridge && *written) (*bridge)->recovery_copy_.note_saved(generation, std::move(saving));
    };
  });
}

}  // namespace vorla
