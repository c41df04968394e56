#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_test_support.h"

// A small HTTP/1.1 server for the relay's tests: it listens on 127.0.0.1 only, on a port
// the system picks, answers each connection once and closes it, and stops by itself when
// destroyed or after its lifetime. Every wait in it is bounded.
namespace vorla::http::testing {

struct ReceivedRequest {
  std::string method;
  std::string target;
  std::vector<std::pair<std::string, std::string>> headers;  // as received
  std::string body;

  // The values of every header of that name (matched without regard to letter case).
  std::vector<std::string> header_values(const std::string& name) const;
  bool has_header(const std::string& name) const { return !header_values(name).empty(); }
};

// The raw bytes to answer with, or nothing to stay silent until the client gives up.
using Handler = std::function<std::optional<std::string>(const ReceivedRequest&)>;

// A certificate and its key, in PEM files, to serve TLS with.
struct TlsIdentity {
  std::string certificate_file;
  std::string key_file;
};

// A whole HTTP/1.1 answer with a Content-Length and "connection: close".
std::string http_answer(int status, const std::string& body, const std::vector<std::string>& header_lines = {});

class LocalServer {
 public:
  explicit LocalServer(Handler handler, std::optional<TlsIdentity> tls = std::nullopt,
                       std::chrono::seconds lifetime = std::chrono::seconds(30));
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  std::uint16_t port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path (https when serving TLS).
  std::string url(const std::string& path = "/") const;
  std::vector<ReceivedRequest> requests() const;
  // From now on the server stays silent after each answer instead of closing, as one that
  // promised more than it sends.
  void hold_connections_after_answering() { hold_after_answer_ = true; }

 private:
  class Tls;
  void accept_loop();
  void serve(int socket);
  void hold_until_hangup(int socket);

  Handler handler_;
  std::unique_ptr<Tls> tls_;
  std::chrono::steady_clock::time_point stop_at_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> hold_after_answer_{false};
  mutable std::mutex mutex_;
  std::vector<ReceivedRequest> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

// A throw-away certificate authority and a server certificate it signed for 127.0.0.1,
// made with the openssl program in a fresh folder that goes away with the object.
class ThrowawayAuthority {
 public:
  ThrowawayAuthority();

  const std::string& authority_pem() const { return authority_pem_; }  // to trust in a test
  std::string authority_file() const { return (folder_.path() / "ca.pem").string(); }
  const TlsIdentity& server() const { return server_; }

 private:
  vorla::testing::TempDir folder_;
  std::string authority_pem_;
  TlsIdentity server_;
};

}  // namespace vorla::http::testing
