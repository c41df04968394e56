/*
 * Parses URL text into its components and writes them back as text, following the URL Standard's
 * state machine. The parser first trims the input, then feeds it one byte at a time, with an end
 * marker after the last, to the handler of the current state. Handlers fill the URL under
 * construction, collect unfinished pieces in a shared buffer, and may move the read position back
 * so that another state sees the same byte. A base URL, when given, supplies the parts a relative
 * reference leaves out. Host text goes to the host parser, which needs the scheme to be known
 * already, and the first error ends the parse.
 */
#include "url.h"

#include <cstdint>
#include <limits>

#include "header_rules.h"
#include "url_host.h"

namespace vorla::http {

namespace {

// Cannot collide with input, because at() returns bytes as unsigned values from 0 to 255.
constexpr int kEof = -1;

bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
char to_lower(int c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// No value means the scheme has no known default, so an explicit port is then kept as written.
std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

// The file scheme is special too but has no default port, hence the separate comparison.
bool is_special_scheme(std::string_view scheme) { return scheme == "file" || default_port(scheme).has_value(); }

// The sets below build on one another, each adding characters that must be escaped in its part of
// the URL. None contains "%", so escapes already present in the input pass through unchanged
// instead of being escaped twice.
bool in_c0_control_set(int c) { return c < 0x20 || c > 0x7E; }
bool in_fragment_set(int c) { return in_c0_control_set(c) || c == ' ' || c == '"' || c == '<' || c == '>' || c == '`'; }
bool in_query_set(int c) { return in_c0_control_set(c) || c == ' ' || c == '"' || c == '#' || c == '<' || c == '>'; }
bool in_special_query_set(int c) { return in_query_set(c) || c == '\''; }
bool in_path_set(int c) { return in_query_set(c) || c == '?' || c == '^' || c == '`' || c == '{' || c == '}'; }
bool in_userinfo_set(int c) {
  return in_path_set(c) || c == '/' || c == ':' || c == ';' || c == '=' || c == '@' || c == '[' || c == '\\' ||
         c == ']' || c == '|';
}

// Writes the byte as it is, or as "%" and two upper-case digits when the set contains it: a space
// becomes %20. Callers must filter out kEof first, since it would count as a control character and
// come out as %FF.
void append_encoded(std::string& out, int c, bool (*in_set)(int)) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  if (in_set(c)) {
    out += '%';
    out += kHex[(c >> 4) & 0xF];
    out += kHex[c & 0xF];
  } else {
    out += static_cast<char>(c);
  }
}

// The escaped spellings count as well, in either case, so "%2E" cannot keep a dot segment from
// being resolved.
bool is_single_dot(std::string_view s) { return s == "." || equals_ignoring_ascii_case(s, "%2e"); }
bool is_double_dot(std::string_view s) {
  return s == ".." || equals_ignoring_ascii_case(s, ".%2e") || equals_ignoring_ascii_case(s, "%2e.") ||
         equals_ignoring_ascii_case(s, "%2e%2e");
}

bool is_drive_letter(std::string_view s) { return s.size() == 2 && is_alpha(s[0]) && (s[1] == ':' || s[1] == '|'); }
bool is_normalized_drive_letter(std::string_view s) { return is_drive_letter(s) && s[1] == ':'; }
// A letter and colon count only as a whole segment: "C:" and "C:/x" match, "C:x" does not.
bool starts_with_drive_letter(std::string_view s) {
  if (s.size() < 2 || !is_drive_letter(s.substr(0, 2))) return false;
  if (s.size() == 2) return true;
  const char third = s[2];
  return third == '/' || third == '\\' || third == '?' || third == '#';
}

// Drops C0 controls and spaces around the input and every tab and newline inside it.
std::string preprocess(std::string_view input) {
  while (!input.empty() && static_cast<unsigned char>(input.front()) <= 0x20) input.remove_prefix(1);
  while (!input.empty() && static_cast<unsigned char>(input.back()) <= 0x20) input.remove_suffix(1);
  std::string out;
  out.reserve(input.size());
  for (char c : input) {
    if (c != '\t' && c != '\n' && c != '\r') out += c;
  }
  return out;
}

// What the parser expects at the current position. A state normally handles one byte and either
// stays, names a successor, or hands the same byte on through reprocess.
enum class State {
  SchemeStart,
  Scheme,
  NoScheme,
  SpecialRelativeOrAuthority,
  PathOrAuthority,
  Relative,
  RelativeSlash,
  SpecialAuthoritySlashes,
  SpecialAuthorityIgnoreSlashes,
  Authority,
  Host,
  Port,
  File,
  FileSlash,
  FileHost,
  PathStart,
  Path,
  OpaquePath,
  Query,
  Fragment
};

// The URL Standard's basic parser, without state overrides.
class Parser {
 public:
  // The base is borrowed, not copied, and must outlive run(). The input is expected to have gone
  // through preprocess already.
  Parser(std::string input, const Url* base) : input_(std::move(input)), base_(base) {}

  UrlParseResult run() {
    // A state may step back to look at the same character again, the end included.
    for (pointer_ = 0;; ++pointer_) {
      if (auto error = step(at(pointer_))) return *error;
      // Tested after the step, so the state in force at the end still receives kEof and can finish
      // its piece. A state that steps back there lowers the position below the size and thereby
      // earns another round.
      if (pointer_ >= static_cast<std::int64_t>(input_.size())) break;
    }
    return url_;
  }

 private:
  int at(std::int64_t i) const {
    return i >= 0 && i < static_cast<std::int64_t>(input_.size()) ? static_cast<unsigned char>(input_[i]) : kEof;
  }
  std::string_view rest_from_here() const {
    // The clamp matters at the end of input, where substr would throw for a position beyond the
    // size.
    return std::string_view(input_).substr(std::min(static_cast<std::size_t>(pointer_), input_.size()));
  }
  bool special() const { return is_special_scheme(url_.scheme); }
  // Depends on url_.scheme, so the scheme must be stored before this is asked.
  bool is_slash(int c) const { return c == '/' || (special() && c == '\\'); }

  // Removes the last segment, except that a file URL never loses a lone drive letter: going up
  // from "C:" stays at "C:". An empty path is left alone.
  void shorten_path() {
    if (url_.scheme == "file" && url_.path.size() == 1 && is_normalized_drive_letter(url_.path[0])) return;
    if (!url_.path.empty()) url_.path.pop_back();
  }

  // Special schemes get full domain and IPv4 handling, others an opaque host. On an error
  // url_.host is left as it was.
  std::optional<UrlError> set_host(std::string_view text) {
    auto host = parse_host(text, !special());
    if (auto* error = std::get_if<UrlError>(&host)) return *error;
    url_.host = std::get<std::string>(std::move(host));
    return std::nullopt;
  }

  void copy_authority_from_base() {
    url_.username = base_->username;
    url_.password = base_->password;
    url_.host = base_->host;
    url_.port = base_->port;
  }

  // Switches state without consuming the byte: the step back here cancels the increment in run().
  void reprocess(State next) {
    state_ = next;
    --pointer_;
  }

  // "//" starts an authority; anything else is looked at again in the other state.
  void skip_double_slash_or(int c, State otherwise) {
    if (c == '/' && at(pointer_ + 1) == '/') {
      state_ = State::SpecialAuthorityIgnoreSlashes;
      ++pointer_;
    } else {
      reprocess(otherwise);
    }
  }

  std::optional<UrlError> step(int c) {
    switch (state_) {
      case State::SchemeStart:
        if (is_alpha(c)) {
          buffer_ += to_lower(c);
          state_ = State::Scheme;
        } else {
          reprocess(State::NoScheme);
        }
        return std::nullopt;
      case State::Scheme:
        return scheme(c);
      case State::NoScheme:
        return no_scheme(c);
      case State::SpecialRelativeOrAuthority:
        skip_double_slash_or(c, State::Relative);
        return std::nullopt;
      case State::PathOrAuthority:
        if (c == '/') {
          state_ = State::Authority;
        } else {
          reprocess(State::Path);
        }
        return std::nullopt;
      case State::Relative:
        relative(c);
        return std::nullopt;
      case State::RelativeSlash:
        if (special() && (c == '/' || c == '\\')) {
          state_ = State::SpecialAuthorityIgnoreSlashes;
        } else if (c == '/') {
          state_ = State::Authority;
        } else {
          copy_authority_from_base();
          reprocess(State::Path);
        }
        return std::nullopt;
      case State::SpecialAuthoritySlashes:
        skip_double_slash_or(c, State::SpecialAuthorityIgnoreSlashes);
        return std::nullopt;
      case State::SpecialAuthorityIgnoreSlashes:
        if (c != '/' && c != '\\') reprocess(State::Authority);
        return std::nullopt;
      case State::Authority:
        return authority(c);
      case State::Host:
        return host(c);
      case State::Port:
        return port(c);
      case State::File:
        file(c);
        return std::nullopt;
      case State::FileSlash:
        file_slash(c);
        return std::nullopt;
      case State::FileHost:
        return file_host(c);
      case State::PathStart:
        path_start(c);
        return std::nullopt;
      case State::Path:
        path(c);
        return std::nullopt;
      case State::OpaquePath:
        if (c == '?') {
          start_query();
        } else if (c == '#') {
          start_fragment();
        } else if (c != kEof) {
          append_encoded(url_.opaque_path, c, in_c0_control_set);
        }
        return std::nullopt;
      case State::Query:
        if (c == '#') {
          start_fragment();
        } else if (c != kEof) {
          append_encoded(*url_.query, c, special() ? in_special_query_set : in_query_set);
        }
        return std::nullopt;
      case State::Fragment:
        if (c != kEof) append_encoded(*url_.fragment, c, in_fragment_set);
        return std::nullopt;
    }
    return std::nullopt;
  }

  void start_query() {
    // Present but empty, which differs from absent: a bare "?" survives serialisation. The Query
    // state also dereferences this value.
    url_.query = "";
    state_ = State::Query;
  }
  void start_fragment() {
    url_.fragment = "";
    state_ = State::Fragment;
  }

  std::optional<UrlError> scheme(int c) {
    if (is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.') {
      buffer_ += to_lower(c);
      return std::nullopt;
    }
    // No scheme after all, as in "foo/bar". The text read so far belongs to a relative reference,
    // so reading restarts: run() raises the -1 to 0.
    if (c != ':') {
      buffer_.clear();
      state_ = State::NoScheme;
      pointer_ = -1;
      return std::nullopt;
    }
    url_.scheme = std::move(buffer_);
    buffer_.clear();
    if (url_.scheme == "file") {
      state_ = State::File;
    } else if (special() && base_ != nullptr && base_->scheme == url_.scheme) {
      state_ = State::SpecialRelativeOrAuthority;
    } else if (special()) {
      state_ = State::SpecialAuthoritySlashes;
    } else if (at(pointer_ + 1) == '/') {
      state_ = State::PathOrAuthority;
      ++pointer_;
    } else {
      // Without a slash after the colon, as in "mailto:a", the remainder is one opaque string and
      // not a list of segments.
      url_.has_opaque_path = true;
      state_ = State::OpaquePath;
    }
    return std::nullopt;
  }

  // A reference without a scheme needs a base. If the base's path is opaque there are no segments
  // to resolve against, so only a fragment can be attached, and everything else is copied over.
  std::optional<UrlError> no_scheme(int c) {
    if (base_ == nullptr || (base_->has_opaque_path && c != '#')) return UrlError{"relative URL without a base"};
    if (base_->has_opaque_path) {
      url_.scheme = base_->scheme;
      url_.has_opaque_path = true;
      url_.opaque_path = base_->opaque_path;
      url_.query = base_->query;
      start_fragment();
    } else {
      reprocess(base_->scheme == "file" ? State::File : State::Relative);
    }
    return std::nullopt;
  }

  // Reached only with a base, which scheme() or no_scheme() has checked. The scheme is copied
  // first because is_slash looks at it.
  void relative(int c) {
    url_.scheme = base_->scheme;
    if (is_slash(c)) {
      state_ = State::RelativeSlash;
      return;
    }
    copy_authority_from_base();
    url_.path = base_->path;
    // The base's query survives only when the reference is empty or is just a fragment; a new
    // query or path replaces it.
    url_.query = base_->query;
    if (c == '?') {
      start_query();
    } else if (c == '#') {
      start_fragment();
    } else if (c != kEof) {
      url_.query.reset();
      // Drops the base's last segment before the new one is added: "d" against "/a/b/c" gives
      // "/a/b/d".
      shorten_path();
      reprocess(State::Path);
    }
  }

  // Reads ahead to the end of the authority, because only an "@" reveals that the text before it
  // was a user name and password. Whatever follows the last "@" is then read again as the host.
  std::optional<UrlError> authority(int c) {
    if (c == '@') {
      // An earlier "@" turned out to belong to the credentials. In "a@b@h" the second round
      // encodes "%40b", making the user name "a%40b".
      if (at_sign_seen_) buffer_ = "%40" + buffer_;
      at_sign_seen_ = true;
      for (unsigned char byte : buffer_) {
        // Only the first colon separates the user name from the password; later ones are encoded
        // into the password.
        if (byte == ':' && !password_token_seen_) {
          password_token_seen_ = true;
          continue;
        }
        append_encoded(password_token_seen_ ? url_.password : url_.username, byte, in_userinfo_set);
      }
      buffer_.clear();
    } else if (c == kEof || c == '?' || c == '#' || is_slash(c)) {
      if (at_sign_seen_ && buffer_.empty()) return UrlError{"empty host"};
      pointer_ -= static_cast<std::int64_t>(buffer_.size()) + 1;
      buffer_.clear();
      state_ = State::Host;
    } else {
      buffer_ += static_cast<char>(c);
    }
    return std::nullopt;
  }

  std::optional<UrlError> host(int c) {
    // Colons inside brackets belong to an IPv6 address and do not start a port.
    if (c == ':' && !inside_brackets_) {
      if (buffer_.empty()) return UrlError{"empty host"};
      if (auto error = set_host(buffer_)) return error;
      buffer_.clear();
      state_ = State::Port;
    } else if (c == kEof || c == '?' || c == '#' || is_slash(c)) {
      --pointer_;
      // Only special schemes insist on a host; others may have an empty one, which is stored as
      // present.
      if (special() && buffer_.empty()) return UrlError{"empty host"};
      if (auto error = set_host(buffer_)) return error;
      buffer_.clear();
      state_ = State::PathStart;
    } else {
      if (c == '[') inside_brackets_ = true;
      if (c == ']') inside_brackets_ = false;
      buffer_ += static_cast<char>(c);
    }
    return std::nullopt;
  }

  std::optional<UrlError> port(int c) {
    if (is_digit(c)) {
      buffer_ += static_cast<char>(c);
      return std::nullopt;
    }
    if (c != kEof && c != '?' && c != '#' && !is_slash(c)) return UrlError{"invalid port number"};
    // A colon with no digits after it is accepted and leaves the port absent.
    if (!buffer_.empty()) {
      std::uint32_t value = 0;
      for (char digit : buffer_) {
        value = value * 10 + static_cast<std::uint32_t>(digit - '0');
        // Checked after each digit, so the value cannot overflow however long the text is. Leading
        // zeros do no harm: "00080" is 80.
        if (value > 65535) return UrlError{"invalid port number"};
      }
      const auto number = static_cast<std::uint16_t>(value);
      // For a scheme without a default the comparison is with an empty optional and is never
      // equal, so the number is kept.
      url_.port = number == default_port(url_.scheme) ? std::nullopt : std::optional<std::uint16_t>(number);
      buffer_.clear();
    }
    reprocess(State::PathStart);
    return std::nullopt;
  }

  void file(int c) {
    url_.scheme = "file";
    url_.host = "";
    if (c == '/' || c == '\\') {
      state_ = State::FileSlash;
      return;
    }
    if (base_ == nullptr || base_->scheme != "file") {
      reprocess(State::Path);
      return;
    }
    url_.host = base_->host;
    url_.path = base_->path;
    url_.query = base_->query;
    if (c == '?') {
      start_query();
    } else if (c == '#') {
      start_fragment();
    } else if (c != kEof) {
      url_.query.reset();
      // A reference that starts with a drive letter is complete in itself and takes nothing from
      // the base's path.
      if (!starts_with_drive_letter(rest_from_here())) {
        shorten_path();
      } else {
        url_.path.clear();
      }
      reprocess(State::Path);
    }
  }

  void file_slash(int c) {
    if (c == '/' || c == '\\') {
      state_ = State::FileHost;
      return;
    }
    if (base_ != nullptr && base_->scheme == "file") {
      url_.host = base_->host;
      if (!starts_with_drive_letter(rest_from_here()) && !base_->path.empty() &&
          is_normalized_drive_letter(base_->path[0])) {
        url_.path.push_back(base_->path[0]);
      }
    }
    reprocess(State::Path);
  }

  std::optional<UrlError> file_host(int c) {
    if (c != kEof && c != '/' && c != '\\' && c != '?' && c != '#') {
      buffer_ += static_cast<char>(c);
      return std::nullopt;
    }
    --pointer_;
    if (is_drive_letter(buffer_)) {
      state_ = State::Path;  // the buffer becomes the first path segment
    } else if (buffer_.empty()) {
      url_.host = "";
      state_ = State::PathStart;
    } else {
      if (auto error = set_host(buffer_)) return error;
      if (url_.host == "localhost") url_.host = "";
      buffer_.clear();
      state_ = State::PathStart;
    }
    return std::nullopt;
  }

  void path_start(int c) {
    if (special()) {
      state_ = State::Path;
      if (c != '/' && c != '\\') --pointer_;
    } else if (c == '?') {
      start_query();
    } else if (c == '#') {
      start_fragment();
    } else if (c != kEof) {
      state_ = State::Path;
      if (c != '/') --pointer_;
    }
  }

  void path(int c) {
    const bool ends_segment = c == kEof || is_slash(c) || c == '?' || c == '#';
    if (!ends_segment) {
      append_encoded(buffer_, c, in_path_set);
      return;
    }
    if (is_double_dot(buffer_)) {
      shorten_path();
      // A dot segment at the end still names a directory, so an empty segment is added to keep the
      // final slash: "/a/b/.." becomes "/a/". When a slash follows, the next segment takes that
      // place.
      if (!is_slash(c)) url_.path.emplace_back();
    } else if (is_single_dot(buffer_)) {
      if (!is_slash(c)) url_.path.emplace_back();
    } else {
      // Normalises "C|" to "C:", but only as the first segment of a file path, which is where
      // shorten_path looks for it.
      if (url_.scheme == "file" && url_.path.empty() && is_drive_letter(buffer_)) buffer_[1] = ':';
      url_.path.push_back(buffer_);
    }
    buffer_.clear();
    if (c == '?') start_query();
    if (c == '#') start_fragment();
  }

  std::string input_;
  const Url* base_;
  Url url_;
  State state_ = State::SchemeStart;
  // Text collected for the current component. The states share it, so one that finishes has to
  // clear it, apart from the drive letter case in file_host.
  std::string buffer_;
  // Signed because it goes to -1 when a state steps back from the first byte or the parse
  // restarts.
  std::int64_t pointer_ = 0;
  bool at_sign_seen_ = false;
  bool inside_brackets_ = false;
  bool password_token_seen_ = false;
};

}  // namespace

bool Url::is_special() const { return is_special_scheme(scheme); }

std::optional<std::uint16_t> Url::port_or_default() const { return port ? port : default_port(scheme); }

std::string Url::serialize(bool exclude_fragment) const {
  std::string out = scheme + ":";
  if (host) {
    out += "//";
    if (!username.empty() || !password.empty()) {
      out += username;
      if (!password.empty()) out += ":" + password;
      out += "@";
    }
    out += *host;
    if (port) out += ":" + std::to_string(*port);
  } else if (!has_opaque_path && path.size() > 1 && path[0].empty()) {
    out += "/.";
  }
  if (has_opaque_path) {
    out += opaque_path;
  } else {
    for (const std::string& segment : path) out += "/" + segment;
  }
  if (query) out += "?" + *query;
  if (fragment && !exclude_fragment) out += "#" + *fragment;
  return out;
}

// The length is checked before preprocess copies the input. The base may be null, in which case
// relative references are refused.
UrlParseResult parse_url(std::string_view input, const Url* base) {
  if (input.size() > std::numeric_limits<std::uint32_t>::max()) {
    return UrlError{"URLs more than 4 GB are not supported"};
  }
  return Parser(preprocess(input), base).run();
}

// Decodes once, without looking at its own output: "%2541" gives "%41". An incomplete or
// non-hexadecimal escape is copied unchanged, and the result may hold arbitrary bytes, zero
// included.
std::string percent_decode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace vorla::http
