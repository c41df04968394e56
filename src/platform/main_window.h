#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "command_router.h"
#include "native_dialogs.h"
#include "page_call_gate.h"
#include "serial_calls.h"

namespace vorla {

// What every window of the program shares.
struct WindowServices {
  WebKitWebContext* web_context;
  CommandRouter& router;
  SerialCalls& calls;  // every window's calls, one at a time
  std::string bridge_token;
  std::function<void()> on_window_destroyed;
  NativeDialogs& dialogs;   // the box offering to reload a page whose process died
  PageCallGate& call_gate;  // what the page's calls pass through
};

// Opens the editor's window: 1200 × 800, centred, fixed size, showing app://localhost/ in
// one view. Closing it asks the page first; other origins, new windows and dropped files
// never replace the page; when the page's process dies, the user is offered to reload it.
// Returns the view; the window owns it and itself.
WebKitWebView* open_main_window(WindowServices& services, bool controlled_by_automation);

}  // namespace vorla
