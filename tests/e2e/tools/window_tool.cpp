// Does to a top-level window of the display what a window manager would, for tests and
// benchmarks that run without one:
//   vorla-window-tool close TITLE          asks the window to close, as its close button does
//   vorla-window-tool ping TITLE SECONDS   pings it for SECONDS and prints how long its main
//                                          loop kept the answers waiting, as JSON
// The window is found by its title (_NET_WM_NAME). Exit status 1 when there is no such window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct XFreer {
  void operator()(void* data) const { XFree(data); }
};

std::optional<std::string> title_of(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  if (XGetWindowProperty(display, window, name, 0, 4096, False, utf8, &type, &format, &count, &remaining, &data) !=
          Success ||
      data == nullptr) {
    return std::nullopt;
  }
  const std::unique_ptr<unsigned char, XFreer> owned(data);
  if (type != utf8 || format != 8) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(data), count);
}

std::optional<Window> find_window(Display* display, std::string_view title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return std::nullopt;
  const std::unique_ptr<Window, XFreer> owned(children);
  for (unsigned int i = 0; i < count; ++i) {
    if (title_of(display, children[i]) == title) return children[i];
  }
  return std::nullopt;
}

void send_protocol_message(Display* display, Window window, Atom protocol, Time time) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(protocol);
  event.xclient.data.l[1] = static_cast<long>(time);
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

int close_window(Display* display, Window window) {
  send_protocol_message(display, window, XInternAtom(display, "WM_DELETE_WINDOW", False), CurrentTime);
  return 0;
}

// Waits for the window's answer to the ping stamped `stamp`; false when the window went.
bool await_pong(Display* display, Window window, Atom ping, Time stamp, Clock::time_point give_up) {
  const int fd = ConnectionNumber(display);
  while (Clock::now() < give_up) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == ping &&
          static_cast<Time>(event.xclient.data.l[1]) == stamp &&
          static_cast<Window>(event.xclient.data.l[2]) == window) {
        return true;
      }
    }
    pollfd waiting{fd, POLLIN, 0};
    poll(&waiting, 1, 50);
  }
  return false;
}

// A window's toolkit answers a ping from its main loop: how late the answer comes is how long
// that loop was busy with something else.
int ping_window(Display* display, Window window, double seconds) {
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  // The answer goes to the root window, as to a window manager.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  double longest_ms = 0;
  double total_ms = 0;
  long pings = 0;
  long over_100ms = 0;
  for (Time stamp = 1; Clock::now() < end; ++stamp) {
    const auto sent = Clock::now();
    send_protocol_message(display, window, ping, stamp);
    if (!await_pong(display, window, ping, stamp, sent + std::chrono::seconds(30))) {
      std::fprintf(stderr, "the window gave no answer to a ping\n");
      return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    longest_ms = std::max(longest_ms, ms);
    total_ms += ms;
    ++pings;
    if (ms > 100) ++over_100ms;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("{\"pings\":%ld,\"longestMs\":%.1f,\"meanMs\":%.2f,\"over100Ms\":%ld}\n", pings, longest_ms,
              pings > 0 ? total_ms / static_cast<double>(pings) : 0.0, over_100ms);
  return 0;
}

int usage(const char* program) {
  std::fprintf(stderr, "usage: %s close TITLE | ping TITLE SECONDS\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage(argv[0]);
  const std::string_view command = argv[1];
  if (!(command == "close" && argc == 3) && !(command == "ping" && argc == 4)) return usage(argv[0]);
  const DisplayPtr display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const std::optional<Window> window = find_window(display.get(), argv[2]);
  if (!window) {
    std::fprintf(stderr, "no window titled %s\n", argv[2]);
    return 1;
  }
  if (command == "close") return close_window(display.get(), *window);
  return ping_window(display.get(), *window, std::atof(argv[3]));
}
