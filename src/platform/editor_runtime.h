#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <iosfwd>

#include "app_context.h"
#include "command_router.h"
#include "main_loop.h"
#include "main_window.h"
#include "native_dialogs.h"
#include "page_call_gate.h"

namespace vorla {

// What the editor's windows share for the whole run: the plugin commands (URL opener,
// dialogs, file system, in that order) and the host commands behind them, and the web
// context serving app://. `context`, `dialogs` and `call_gate` must outlive it.
class EditorRuntime {
 public:
  EditorRuntime(const AppContext& context, NativeDialogs& dialogs, PageCallGate& call_gate, std::ostream& out,
                std::function<void()> on_window_destroyed);
  EditorRuntime(const EditorRuntime&) = delete;
  EditorRuntime& operator=(const EditorRuntime&) = delete;

  WebKitWebContext* web_context() const { return services_.web_context; }
  // Opens one editor window; see open_main_window.
  WebKitWebView* open_window(bool controlled_by_automation) {
    return open_main_window(services_, controlled_by_automation);
  }

 private:
  PluginCommands plugins_;
  CommandRouter router_;
  // Goes before the router: a command still running on its worker finishes first.
  SerialCalls calls_{post_to_main_loop};
  WindowServices services_;
};

}  // namespace vorla
