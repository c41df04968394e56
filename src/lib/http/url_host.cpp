/*
 * Turns the host part of a URL into its canonical text, or an address literal into raw bytes. A
 * bracketed host is parsed as IPv6 and written back in short form; the host of a non-special
 * scheme is merely checked and escaped. Other hosts are percent-decoded, converted to ASCII
 * through ICU when needed, checked for forbidden bytes, and read as IPv4 if their last label looks
 * like a number. That order matters, since decoding and conversion can produce characters the
 * later checks must see. The IPv6 piece parser is shared by both entry points.
 */
#include "url_host.h"

#include <unicode/uidna.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "header_rules.h"

namespace vorla::http {

namespace {

const UrlError kInvalidIpv4{"invalid IPv4 address"};
const UrlError kInvalidIpv6{"invalid IPv6 address"};
const UrlError kInvalidDomainCharacter{"invalid domain character"};
const UrlError kInvalidDomainName{"invalid international domain name"};
const UrlError kEmptyHost{"empty host"};

bool is_forbidden_host_byte(unsigned char c) {
  // The explicit length is needed because the list starts with a zero byte, which would otherwise
  // end the string at once.
  static constexpr std::string_view kForbidden("\0\t\n\r #/:<>?@[\\]^|", 17);
  return kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_forbidden_domain_byte(unsigned char c) {
  // A "%" here is one that survived decoding, as in "a%2541", and is refused rather than decoded a
  // second time.
  return is_forbidden_host_byte(c) || c <= 0x1F || c == '%' || c == 0x7F;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Yields at least one part, even for empty text, so callers may use back() without a check. A
// final dot gives an empty last part. The parts are views into the argument and must not outlive
// it.
std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// One part of an IPv4 address: decimal, octal with a leading 0, or hexadecimal with 0x.
std::optional<std::uint64_t> parse_ipv4_number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int radix = 10;
  // The prefix decides the radix. "0x" alone leaves no digits and counts as 0, a single "0" stays
  // decimal, and "08" is refused because 8 is no octal digit.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    radix = 16;
    text.remove_prefix(2);
  } else if (text.size() >= 2 && text[0] == '0') {
    radix = 8;
    text.remove_prefix(1);
  }
  std::uint64_t value = 0;
  for (char c : text) {
    const int digit = hex_value(c);
    if (digit < 0 || digit >= radix) return std::nullopt;
    // Anything past 2^32 is refused later; stop growing well before overflow.
    value = std::min<std::uint64_t>(value * radix + digit, std::uint64_t{1} << 40);
  }
  return value;
}

// Decides whether a host must be an IPv4 address, judging by its last label and ignoring one
// trailing dot.
bool ends_in_a_number(std::string_view host) {
  auto parts = split_dots(host);
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  const std::string_view last = parts.back();
  if (!last.empty() && last.find_first_not_of("0123456789") == std::string_view::npos) return true;
  return parse_ipv4_number(last).has_value();
}

// Accepts one to four parts, the last of which fills the bytes that remain. Writes the usual four
// decimal parts whatever form came in.
std::variant<std::string, UrlError> parse_ipv4(std::string_view host) {
  auto parts = split_dots(host);
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return kInvalidIpv4;
  std::vector<std::uint64_t> numbers;
  for (std::string_view part : parts) {
    auto number = parse_ipv4_number(part);
    if (!number) return kInvalidIpv4;
    numbers.push_back(*number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return kInvalidIpv4;
  }
  // The last part may use the bytes not taken by the others. For "127.1" the limit is 2 to the
  // power 24, and the address becomes 127 * 2^24 + 1, written as 127.0.0.1.
  const std::uint64_t limit = std::uint64_t{1} << (8 * (5 - numbers.size()));
  if (numbers.back() >= limit) return kInvalidIpv4;
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  return std::to_string((address >> 24) & 0xFF) + "." + std::to_string((address >> 16) & 0xFF) + "." +
         std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

using Ipv6Pieces = std::array<std::uint16_t, 8>;

// Reads the dotted IPv4 tail of an IPv6 address into the pieces at piece_index.
bool parse_ipv4_in_ipv6(std::string_view input, std::size_t& pointer, Ipv6Pieces& pieces, std::size_t& piece_index) {
  // The tail fills two pieces, so at least two must still be free.
  if (piece_index > 6) return false;
  int numbers_seen = 0;
  while (pointer < input.size()) {
    if (numbers_seen > 0) {
      if (input[pointer] != '.' || numbers_seen >= 4) return false;
      ++pointer;
    }
    if (pointer >= input.size() || input[pointer] < '0' || input[pointer] > '9') return false;
    int piece = -1;
    while (pointer < input.size() && input[pointer] >= '0' && input[pointer] <= '9') {
      const int digit = input[pointer] - '0';
      // A further digit after a leading zero is refused, so "01" is no valid part here, unlike in
      // a plain IPv4 host.
      if (piece == 0) return false;
      piece = piece < 0 ? digit : piece * 10 + digit;
      if (piece > 255) return false;
      ++pointer;
    }
    // Two numbers share one piece, the first as its high byte: 192.168 becomes C0A8. The index
    // therefore moves on only after the second and fourth number.
    pieces[piece_index] = static_cast<std::uint16_t>(pieces[piece_index] * 0x100 + piece);
    ++numbers_seen;
    if (numbers_seen == 2 || numbers_seen == 4) ++piece_index;
  }
  return numbers_seen == 4;
}

// Parses the text between the brackets. Pieces are stored from the left as they come; if "::"
// occurred, its position is remembered and the pieces after it are moved to the right end
// afterwards. Without "::" there must be exactly eight.
std::optional<Ipv6Pieces> parse_ipv6_pieces(std::string_view input) {
  Ipv6Pieces pieces{};
  std::size_t piece_index = 0;
  std::optional<std::size_t> compress;
  std::size_t pointer = 0;
  // Reads past the end give a zero byte, which matches none of the characters looked for.
  auto at = [&](std::size_t i) { return i < input.size() ? input[i] : '\0'; };
  if (at(0) == ':') {
    if (at(1) != ':') return std::nullopt;
    pointer = 2;
    // The "::" itself accounts for one zero piece, so the index moves on along with the mark.
    compress = ++piece_index;
  }
  while (pointer < input.size()) {
    if (piece_index == 8) return std::nullopt;
    if (input[pointer] == ':') {
      if (compress) return std::nullopt;
      ++pointer;
      compress = ++piece_index;
      continue;
    }
    unsigned value = 0;
    std::size_t length = 0;
    while (length < 4 && pointer < input.size() && hex_value(input[pointer]) >= 0) {
      value = value * 16 + hex_value(input[pointer]);
      ++pointer;
      ++length;
    }
    if (at(pointer) == '.') {
      if (length == 0) return std::nullopt;
      // The digits just read as hexadecimal belong to a dotted decimal number, so they are given
      // back and read again. The tail parser runs to the end of the input, which is why the loop
      // stops afterwards.
      pointer -= length;
      if (!parse_ipv4_in_ipv6(input, pointer, pieces, piece_index)) return std::nullopt;
      break;
    }
    if (at(pointer) == ':') {
      ++pointer;
      // A single colon at the very end promises a piece that never comes.
      if (pointer >= input.size()) return std::nullopt;
    } else if (pointer < input.size()) {
      return std::nullopt;
    }
    pieces[piece_index++] = static_cast<std::uint16_t>(value);
  }
  if (compress) {
    // Number of pieces after the "::". For "::1" the 1 was stored at index 1 and compress is 1, so
    // one swap moves it to index 7 and brings a zero back in its place.
    std::size_t swaps = piece_index - *compress;
    piece_index = 7;
    while (piece_index != 0 && swaps > 0) {
      std::swap(pieces[piece_index], pieces[*compress + swaps - 1]);
      --piece_index;
      --swaps;
    }
  } else if (piece_index != 8) {
    return std::nullopt;
  }
  return pieces;
}

std::string serialize_ipv6(const Ipv6Pieces& pieces) {
  // The first longest run of two or more zero pieces is written as "::".
  std::size_t best_start = 8, best_length = 1;
  for (std::size_t i = 0; i < 8;) {
    std::size_t j = i;
    while (j < 8 && pieces[j] == 0) ++j;
    // Strictly greater, so the first of equally long runs wins, and since the best length starts
    // at 1 a single zero piece is not shortened.
    if (j - i > best_length) best_start = i, best_length = j - i;
    i = j == i ? i + 1 : j;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "[";
  for (std::size_t i = 0; i < 8; ++i) {
    if (i == best_start) {
      // After an earlier piece one colon has already been written, so a second completes the "::";
      // at the start both are needed. The pieces 1, six zeros and 2 give "[1::2]".
      out += i == 0 ? "::" : ":";
      i += best_length - 1;
      continue;
    }
    std::string piece;
    // Takes digits from the low end and inserts them in front, which leaves out leading zeros. The
    // test for an empty piece makes zero come out as "0".
    for (unsigned v = pieces[i]; v != 0 || piece.empty(); v /= 16) piece.insert(piece.begin(), kHex[v % 16]);
    out += piece;
    if (i != 7) out += ':';
  }
  return out + "]";
}

// Plain ASCII names can skip ICU, but labels starting with "xn--" cannot: they hold encoded
// Unicode text that still has to be validated.
bool needs_idna(std::string_view domain) {
  for (unsigned char c : domain) {
    if (c >= 0x80) return true;
  }
  for (std::string_view label : split_dots(domain)) {
    if (label.size() >= 4 && (label[0] == 'x' || label[0] == 'X') && (label[1] == 'n' || label[1] == 'N') &&
        label[2] == '-' && label[3] == '-') {
      return true;
    }
  }
  return false;
}

std::optional<std::string> domain_to_ascii(std::string_view domain) {
  if (!needs_idna(domain)) return to_ascii_lower(domain);
  UErrorCode status = U_ZERO_ERROR;
  const uint32_t options =
      UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE;
  std::unique_ptr<UIDNA, decltype(&uidna_close)> idna(uidna_openUTS46(options, &status), &uidna_close);
  if (U_FAILURE(status)) return std::nullopt;
  // Sized generously for the encoded form. If it were still too small, ICU would report a failure
  // and the name would be refused rather than cut off.
  std::string out(domain.size() * 4 + 64, '\0');
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  const int32_t length = uidna_nameToASCII_UTF8(idna.get(), domain.data(), static_cast<int32_t>(domain.size()),
                                                out.data(), static_cast<int32_t>(out.size()), &info, &status);
  // Length and hyphen rules are not applied to URLs.
  const uint32_t ignored = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG | UIDNA_ERROR_DOMAIN_NAME_TOO_LONG |
                           UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;
  if (U_FAILURE(status) || (info.errors & ~ignored) != 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::string percent_encode_c0(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c > 0x7E) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

// An opaque host keeps its case and its escapes and is never read as IPv4; it belongs to a scheme
// that is not special.
std::variant<std::string, UrlError> parse_host(std::string_view input, bool is_opaque) {
  if (!input.empty() && input.front() == '[') {
    // Also catches a lone "[", so the text between the brackets can be cut out without going below
    // zero length.
    if (input.back() != ']') return kInvalidIpv6;
    auto pieces = parse_ipv6_pieces(input.substr(1, input.size() - 2));
    if (!pieces) return kInvalidIpv6;
    return serialize_ipv6(*pieces);
  }
  if (is_opaque) {
    for (unsigned char c : input) {
      if (is_forbidden_host_byte(c)) return kInvalidDomainCharacter;
    }
    return percent_encode_c0(input);
  }
  auto ascii = domain_to_ascii(percent_decode(input));
  if (!ascii) return kInvalidDomainName;
  if (ascii->empty()) return kEmptyHost;
  // Checked on the final text, so a slash hidden as "%2F" is refused too.
  for (unsigned char c : *ascii) {
    if (is_forbidden_domain_byte(c)) return kInvalidDomainCharacter;
  }
  if (ends_in_a_number(*ascii)) return parse_ipv4(*ascii);
  return *ascii;
}

// Reads an address without resolving a name: IPv6 in brackets, or exactly four decimal parts.
// Shorter forms that parse_ipv4 accepts, such as "127.1", give no value here, and neither do
// domain names.
std::optional<IpAddress> parse_ip_literal(std::string_view text) {
  IpAddress address;
  if (!text.empty() && text.front() == '[' && text.back() == ']') {
    auto pieces = parse_ipv6_pieces(text.substr(1, text.size() - 2));
    if (!pieces) return std::nullopt;
    address.is_v6 = true;
    for (std::size_t i = 0; i < 8; ++i) {
      // High byte first, which is network byte order.
      address.bytes[2 * i] = static_cast<unsigned char>((*pieces)[i] >> 8);
      address.bytes[2 * i + 1] = static_cast<unsigned char>((*pieces)[i] & 0xFF);
    }
    return address;
  }
  auto parts = split_dots(text);
  if (parts.size() != 4) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i) {
    // At most three digits, checked before the conversion, which keeps std::stoi from throwing on
    // empty, non-numeric or oversized text.
    if (parts[i].empty() || parts[i].size() > 3 || parts[i].find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    const int value = std::stoi(std::string(parts[i]));
    if (value > 255) return std::nullopt;
    address.bytes[i] = static_cast<unsigned char>(value);
  }
  return address;
}

}  // namespace vorla::http
