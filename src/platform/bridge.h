#pragma once

#include <webkit2/webkit2.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge_protocol.h"
#include "command_router.h"
#include "gobject_ptr.h"
#include "main_loop.h"
#include "page_call_gate.h"
#include "recovery_copy_store.h"
#include "serial_calls.h"
#include "worker_queue.h"

namespace vorla {

// A long answer the page pulls in parts (kAnswerPartBytes): its text, where each part ends,
// and how many the page has had.
struct LongAnswer {
  std::string text;
  std::vector<std::size_t> part_ends;
  std::size_t given = 0;
};

// Long answers the page has yet to pull, by answer. Main thread only.
struct AnswerParts {
  std::map<std::string, LongAnswer> waiting;
  std::uint64_t made = 0;
};

// The host's end of window.hostBridge for one view: injects the bridge script into the top
// frame, answers calls of the app's own page only, and drops answers meant for a page that
// has since been reloaded, closed or gone with its process. On the main loop it only takes the
// texts the page sent (long ones come in parts); a worker reads them as JSON, and the calls then
// run in the order they were sent, each on a worker unless it needs the main thread (a dialog,
// the window). Answers are written as text where the command ran.
// It also keeps the page's recovery copy of its unsaved document (RecoveryCopyStore), which
// outlives the page's process, so a page reloaded after that process died gets it back:
//   "bridge|keep_recovery_copy" {copy: text or null, revision?, identity?}, answered at once;
//   "bridge|take_recovery_copy" → {copy, savedTo?} or null, answered once the calls before it
//     have ended;
//   "bridge|recovery_copy_restored", answered at once: the page that took the copy holds it now.
// A write of the page's document states the document's state ("plugin:fs|write_text_file"
// {…, documentRevision?, documentIdentity?}), which the bridge takes out and notes once written.
class Bridge {
 public:
  // `calls` runs the calls of every window in turn; it, `router` and `call_gate` must outlive the
  // bridge.
  Bridge(CommandRouter& router, SerialCalls& calls, PageCallGate& call_gate, std::string token, WindowControl window);
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  WebKitUserContentManager* content_manager() const { return content_manager_.get(); }
  // The view whose page is answered; must be built with content_manager().
  void attach(WebKitWebView* view);
  // The view is going: its page gets no more answers.
  void detach();
  // Whether the page handed over a recovery copy: it had unsaved edits when it last did, and
  // has not saved them since. Only sure once the calls in progress have ended.
  bool holds_recovery_copy() const { return recovery_copy_.holds(); }
  // Whether a recovery copy is held that the page shown has not brought back: it is starting,
  // restoring, or gone, and its own document holds none of those edits.
  bool page_lacks_recovery_copy() const { return recovery_copy_.lacked_by(page_generation_->load()); }
  // The page's process is gone: the page gets no more answers.
  void forget_page();

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                             gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  bool shows_app_page() const;
  Responder responder_for(WebKitScriptMessageReply* reply, std::uint64_t generation) const;
  SentArgument sent_argument(std::string key, JSCValue* value);
  std::vector<SentArgument> members_of(JSCValue* object);
  SentMessage sent_message(JSCValue* message);
  bool keep_part(JSCValue* message);
  bool give_answer_part(JSCValue* message, WebKitScriptMessageReply* reply);
  void keep_recovery_copy(BridgeCall& call, const Responder& respond, std::uint64_t generation);
  void take_recovery_copy(const Responder& respond, std::uint64_t generation);
  void run_on_worker(BridgeCall call, const Responder& respond, std::uint64_t generation);
  void answer(BridgeCall call, const Responder& respond, std::uint64_t generation);

  CommandRouter& router_;
  SerialCalls& calls_;
  PageCallGate& call_gate_;
  std::string token_;
  WindowControl window_;
  GObjectPtr<WebKitUserContentManager> content_manager_;
  WebKitWebView* view_ = nullptr;  // owned by its window
  // Shared with answers in flight; bumped when a new page starts loading or the view goes.
  std::shared_ptr<std::atomic<std::uint64_t>> page_generation_;
  // Calls that wait for a running one hold this only weakly: a closed window's are dropped.
  std::shared_ptr<Bridge*> alive_;
  RecoveryCopyStore recovery_copy_;
  // Long argument texts the page sent ahead in parts, by part, until their call takes them.
  std::map<std::string, std::string> parts_;
  // Long answers whose parts the page has yet to pull; shared with answers in flight.
  std::shared_ptr<AnswerParts> answer_parts_ = std::make_shared<AnswerParts>();
  // Reads the page's calls off the main loop, keeping their order; writes the recovery copy
  // the page takes back as its answer.
  WorkerQueue reading_{post_to_main_loop};
};

}  // namespace vorla
