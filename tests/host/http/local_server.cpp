#include "local_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace vorla::http::testing {

namespace {

constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
constexpr std::size_t kMaxConnections = 64;
constexpr auto kPollStep = std::chrono::milliseconds(50);

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

std::string trim(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

void set_socket_timeouts(int socket) {
  timeval timeout{5, 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

ReceivedRequest parse_head(const std::string& head) {
  ReceivedRequest request;
  std::istringstream lines(head);
  std::string line;
  std::getline(lines, line);
  std::istringstream request_line(line);
  request_line >> request.method >> request.target;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
  }
  return request;
}

}  // namespace

std::vector<std::string> ReceivedRequest::header_values(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : headers) {
    if (lower(key) == lower(name)) values.push_back(value);
  }
  return values;
}

std::string http_answer(int status, const std::string& body, const std::vector<std::string>& header_lines) {
  std::string answer = "HTTP/1.1 " + std::to_string(status) + " Answer\r\n";
  for (const std::string& line : header_lines) answer += line + "\r\n";
  answer += "content-length: " + std::to_string(body.size()) + "\r\nconnection: close\r\n\r\n";
  return answer + body;
}

// The server's TLS side, with OpenSSL.
class LocalServer::Tls {
 public:
  explicit Tls(const TlsIdentity& identity) : context_(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free) {
    if (!context_ || SSL_CTX_use_certificate_chain_file(context_.get(), identity.certificate_file.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context_.get(), identity.key_file.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error("cannot load the test server's certificate");
    }
  }
  std::unique_ptr<SSL, decltype(&SSL_free)> accept(int socket) const {
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context_.get()), &SSL_free);
    SSL_set_fd(ssl.get(), socket);
    if (SSL_accept(ssl.get()) != 1) ssl.reset();
    ERR_clear_error();
    return ssl;
  }

 private:
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_;
};

LocalServer::LocalServer(Handler handler, std::optional<TlsIdentity> tls, std::chrono::seconds lifetime)
    : handler_(std::move(handler)), stop_at_(std::chrono::steady_clock::now() + lifetime) {
  if (tls) tls_ = std::make_unique<Tls>(*tls);
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the test server cannot listen");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

LocalServer::~LocalServer() {
  stopping_ = true;
  acceptor_.join();
  for (std::thread& connection : connections_) connection.join();
  close(listener_);
}

std::string LocalServer::url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> LocalServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalServer::accept_loop() {
  while (!stopping_ && std::chrono::steady_clock::now() < stop_at_ && connections_.size() < kMaxConnections) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(kPollStep.count())) <= 0) continue;
    const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) continue;
    set_socket_timeouts(socket);
    connections_.emplace_back([this, socket] {
      serve(socket);
      close(socket);
    });
  }
}

void LocalServer::serve(int socket) {
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, &SSL_free);
  if (tls_) {
    ssl = tls_->accept(socket);
    if (!ssl) return;
  }
  auto read_some = [&](char* buffer, int size) {
    return ssl ? SSL_read(ssl.get(), buffer, size) : static_cast<int>(recv(socket, buffer, size, 0));
  };
  std::string received;
  char buffer[8192];
  std::size_t head_end = std::string::npos;
  while ((head_end = received.find("\r\n\r\n")) == std::string::npos && received.size() < kMaxHeadBytes) {
    const int count = read_some(buffer, sizeof buffer);
    if (count <= 0) return;
    received.append(buffer, static_cast<std::size_t>(count));
  }
  if (head_end == std::string::npos) return;
  ReceivedRequest request = parse_head(received.substr(0, head_end));
  request.body = received.substr(head_end + 4);
  const auto lengths = request.header_values("content-length");
  const std::size_t length = lengths.empty() ? 0 : std::min<std::size_t>(std::stoul(lengths[0]), kMaxBodyBytes);
  while (request.body.size() < length) {
    const int count = read_some(buffer, sizeof buffer);
    if (count <= 0) return;
    request.body.append(buffer, static_cast<std::size_t>(count));
  }
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  const std::optional<std::string> answer = handler_(request);
  if (!answer) return hold_until_hangup(socket);
  for (std::size_t sent = 0; sent < answer->size();) {
    const auto rest = static_cast<int>(answer->size() - sent);
    const int count = ssl ? SSL_write(ssl.get(), answer->data() + sent, rest)
                          : static_cast<int>(send(socket, answer->data() + sent, rest, MSG_NOSIGNAL));
    if (count <= 0) return;
    sent += static_cast<std::size_t>(count);
  }
  if (hold_after_answer_) return hold_until_hangup(socket);
  if (ssl) SSL_shutdown(ssl.get());
}

// Keeps the connection silent until the client hangs up or the server stops.
void LocalServer::hold_until_hangup(int socket) {
  char buffer[8192];
  while (!stopping_ && std::chrono::steady_clock::now() < stop_at_) {
    pollfd waiting{socket, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(kPollStep.count())) > 0 && recv(socket, buffer, sizeof buffer, 0) <= 0) {
      return;
    }
  }
}

ThrowawayAuthority::ThrowawayAuthority() {
  const std::string folder = folder_.path().string();
  const std::string script = "cd '" + folder +
                             "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes"
                             " -keyout ca.key -out ca.pem -days 2 -subj /CN=Throwaway-Authority"
                             " -addext keyUsage=critical,keyCertSign,cRLSign"
                             " && openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes"
                             " -keyout server.key -out server.csr -subj /CN=localhost"
                             " && printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\nbasicConstraints=CA:FALSE\\n'"
                             " > ext.cnf"
                             " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial"
                             " -out server.pem -days 2 -extfile ext.cnf";
  if (std::system(("(" + script + ") >/dev/null 2>&1").c_str()) != 0) {
    throw std::runtime_error("the openssl program could not make the test authority");
  }
  authority_pem_ = vorla::testing::read_bytes(folder_.path() / "ca.pem");
  server_ = {folder + "/server.pem", folder + "/server.key"};
}

}  // namespace vorla::http::testing
