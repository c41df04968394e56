/*
 * Turns bytes in a named encoding into UTF-8 text. The entry point at the end looks for a byte
 * order mark first, then compares the encoding name and hands the bytes to one decoder:
 * hand-written ones for UTF-8, UTF-16, user-defined and ISO-8859-16, and ICU for names in a
 * converter table. The UTF-16 and ICU paths both collect UTF-16 units and share one step to UTF-8,
 * while the others write code points directly. Nothing here reports an error to the caller: bad
 * input becomes U+FFFD, and an unknown name or an ICU failure falls back to UTF-8 decoding.
 */
#include "text_decoder.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace vorla::http {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Appends one code point in one to four bytes. U+20AC, for example, takes the three-byte branch
// and gives E2 82 AC. Surrogates are not checked here, so callers must replace them first, or the
// output would no longer be valid UTF-8.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The Encoding Standard's UTF-8 decoder: each maximal invalid subpart gives one U+FFFD.
std::string decode_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    int needed = 0;
    // The range allowed for the next continuation byte. It is narrower only right after certain
    // lead bytes: E0 and F0 raise the lower bound to shut out overlong forms, ED lowers the upper
    // bound to shut out surrogates, and F4 does so to stay at or below U+10FFFF.
    unsigned char lower = 0x80, upper = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      needed = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      needed = 2, cp = lead & 0x0F;
      if (lead == 0xE0) lower = 0xA0;
      if (lead == 0xED) upper = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      needed = 3, cp = lead & 0x07;
      if (lead == 0xF0) lower = 0x90;
      if (lead == 0xF4) upper = 0x8F;
    } else {
      // Lands here for a stray continuation byte, for C0 and C1, which could only start overlong
      // forms, and for F5 and above. One byte is consumed, so the next one gets a fresh start.
      append_utf8(out, kReplacement);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    for (int seen = 0; seen < needed; ++seen, ++j) {
      if (j >= bytes.size()) break;
      const auto next = static_cast<unsigned char>(bytes[j]);
      if (next < lower || next > upper) break;
      cp = (cp << 6) | (next & 0x3F);
      // The narrowed range holds for the second byte alone; later ones may be anything from 80 to
      // BF.
      lower = 0x80, upper = 0xBF;
    }
    // The sequence is complete only if the lead and its continuation bytes were all accepted. For
    // E2 82 41 the loop stops at 41 with j - i equal to 2 instead of 3, so one U+FFFD is written.
    if (j - i == static_cast<std::size_t>(needed) + 1) {
      append_utf8(out, cp);
    } else {
      append_utf8(out, kReplacement);
    }
    // Resumes at the byte that broke the sequence, not after it. In E2 82 41 the 41 is therefore
    // still decoded as "A" rather than swallowed.
    i = j;
  }
  return out;
}

// UTF-16 code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair and steps over its second half. D83D DE00 gives 10000 + F400 + 200
      // = 1F600 in hexadecimal.
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else {
      append_utf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
  }
  return out;
}

// Builds the units byte by byte, so the result does not depend on the machine's own byte order.
// The caller has already removed a byte order mark.
std::string decode_utf16(std::string_view bytes, bool big_endian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    units += static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a);
  }
  std::string out = utf16_to_utf8(units);
  // A lone last byte cannot form a unit; it shows up as one U+FFFD at the end instead of
  // vanishing.
  if (bytes.size() % 2 != 0) append_utf8(out, kReplacement);
  return out;
}

// Keeps ASCII and moves the upper half into the private use area, so the original byte can be
// recovered from the text: 80 becomes U+F780 and FF becomes U+F7FF.
std::string decode_user_defined(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) append_utf8(out, c < 0x80 ? c : 0xF780 + (c - 0x80));
  return out;
}

// ISO-8859-16 is missing from the system's converter data; its upper half differs from
// Latin-1 at these places.
std::string decode_iso_8859_16(std::string_view bytes) {
  static const std::array<std::pair<unsigned char, char32_t>, 40> kDifferences = {{
      {0xA1, 0x0104}, {0xA2, 0x0105}, {0xA3, 0x0141}, {0xA4, 0x20AC}, {0xA5, 0x201E}, {0xA6, 0x0160}, {0xA8, 0x0161},
      {0xAA, 0x0218}, {0xAC, 0x0179}, {0xAE, 0x017A}, {0xAF, 0x017B}, {0xB2, 0x010C}, {0xB3, 0x0142}, {0xB4, 0x017D},
      {0xB5, 0x201D}, {0xB8, 0x017E}, {0xB9, 0x010D}, {0xBA, 0x0219}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
      {0xBF, 0x017C}, {0xC3, 0x0102}, {0xC5, 0x0106}, {0xD0, 0x0110}, {0xD1, 0x0143}, {0xD5, 0x0150}, {0xD7, 0x015A},
      {0xD8, 0x0170}, {0xDD, 0x0118}, {0xDE, 0x021A}, {0xE3, 0x0103}, {0xE5, 0x0107}, {0xF0, 0x0111}, {0xF1, 0x0144},
      {0xF5, 0x0151}, {0xF7, 0x015B}, {0xF8, 0x0171}, {0xFD, 0x0119}, {0xFE, 0x021B},
  }};
  std::string out;
  for (unsigned char c : bytes) {
    // Starts from the Latin-1 meaning, where byte and code point are equal, and lets the table
    // override it.
    char32_t cp = c;
    for (const auto& [byte, mapped] : kDifferences) {
      if (byte == c) cp = mapped;
    }
    append_utf8(out, cp);
  }
  return out;
}

// How one encoding is decoded through ICU. The converter name points to a string literal, so
// copies of this struct stay valid.
struct IcuDecoding {
  const char* converter;
  bool c1_passthrough;  // Windows code pages: undefined bytes 0x80-0x9F stand for themselves
};

// Looks the name up by exact, case-sensitive comparison, so callers must pass the canonical
// spelling. Two names may share a converter, as GBK and gb18030 do. No value means the encoding is
// not handled by ICU here.
std::optional<IcuDecoding> icu_decoding(std::string_view encoding) {
  static const std::array<std::pair<std::string_view, IcuDecoding>, 34> kConverters = {{
      {"IBM866", {"ibm-866_P100-1995", false}},
      {"ISO-8859-2", {"ibm-912_P100-1995", false}},
      {"ISO-8859-3", {"ibm-913_P100-2000", false}},
      {"ISO-8859-4", {"ibm-914_P100-1995", false}},
      {"ISO-8859-5", {"ibm-915_P100-1995", false}},
      {"ISO-8859-6", {"ibm-1089_P100-1995", false}},
      {"ISO-8859-7", {"ibm-9005_X110-2007", false}},
      {"ISO-8859-8", {"ibm-5012_P100-1999", false}},
      {"ISO-8859-8-I", {"ibm-5012_P100-1999", false}},
      {"ISO-8859-10", {"iso-8859_10-1998", false}},
      {"ISO-8859-13", {"ibm-921_P100-1995", false}},
      {"ISO-8859-14", {"iso-8859_14-1998", false}},
      {"ISO-8859-15", {"ibm-923_P100-1998", false}},
      {"KOI8-R", {"ibm-878_P100-1996", false}},
      {"KOI8-U", {"ibm-1168_P100-2002", false}},
      {"macintosh", {"macos-0_2-10.2", false}},
      {"windows-874", {"windows-874-2000", true}},
      {"windows-1250", {"ibm-5346_P100-1998", true}},
      {"windows-1251", {"ibm-5347_P100-1998", true}},
      {"windows-1252", {"ibm-5348_P100-1997", true}},
      {"windows-1253", {"ibm-5349_P100-1998", true}},
      {"windows-1254", {"ibm-5350_P100-1998", true}},
      {"windows-1255", {"ibm-9447_P100-2002", true}},
      {"windows-1256", {"ibm-9448_X100-2005", true}},
      {"windows-1257", {"ibm-9449_P100-2002", true}},
      {"windows-1258", {"ibm-5354_P100-1998", true}},
      {"x-mac-cyrillic", {"macos-7_3-10.2", false}},
      {"GBK", {"gb18030", false}},
      {"gb18030", {"gb18030", false}},
      {"Big5", {"ibm-1375_P100-2008", false}},
      {"EUC-JP", {"euc-jp-2007", false}},
      {"ISO-2022-JP", {"ISO-2022-JP", false}},
      {"Shift_JIS", {"ibm-943_P15A-2003", false}},
      {"EUC-KR", {"windows-949-2000", false}},
  }};
  for (const auto& [name, decoding] : kConverters) {
    if (name == encoding) return decoding;
  }
  return std::nullopt;
}

// Writes U+FFFD for each malformed or unmapped sequence (ICU would write U+001A for some
// single-byte tables), or the C1 control itself where the Windows tables leave a hole.
void substitute(const void* context, UConverterToUnicodeArgs* args, const char* bytes, int32_t length,
                UConverterCallbackReason reason, UErrorCode* status) {
  // Reasons past UCNV_IRREGULAR are notices such as reset and close, with no bytes to replace. The
  // test must stay ahead of the read of context: closing the converter also calls back, when the
  // bool in decode_with_icu has already gone out of scope.
  if (reason > UCNV_IRREGULAR) return;
  const bool c1_passthrough = *static_cast<const bool*>(context);
  const auto byte = length == 1 ? static_cast<unsigned char>(bytes[0]) : 0;
  const UChar replacement =
      c1_passthrough && reason == UCNV_UNASSIGNED && byte >= 0x80 && byte <= 0x9F ? byte : UChar{0xFFFD};
  *status = U_ZERO_ERROR;
  // ICU enters the callback with the error set in status. Clearing it before this write is what
  // lets the conversion go on past the bad sequence.
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

// Converts the whole input in one call and then goes through UTF-16 to UTF-8. If the converter
// cannot be opened or the conversion fails as a whole, the original bytes are decoded as UTF-8
// instead; malformed sequences do not count as such a failure because substitute handles them.
std::string decode_with_icu(std::string_view bytes, const IcuDecoding& decoding) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(decoding.converter, &status), &ucnv_close);
  if (U_FAILURE(status)) return decode_utf8(bytes);
  // ICU keeps only the address of this bool, so it has to live until ucnv_toUChars has returned.
  const bool context = decoding.c1_passthrough;
  ucnv_setToUCallBack(converter.get(), substitute, &context, nullptr, nullptr, &status);
  // Room for two units per input byte plus some slack. Output that did not fit would set a failure
  // status and send the text down the UTF-8 fallback.
  std::u16string units(bytes.size() * 2 + 16, u'\0');
  const int32_t length = ucnv_toUChars(converter.get(), units.data(), static_cast<int32_t>(units.size()), bytes.data(),
                                       static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return decode_utf8(bytes);
  units.resize(static_cast<std::size_t>(length));
  return utf16_to_utf8(units);
}

}  // namespace

// The byte order marks are tested before the name, so they win over whatever encoding was
// announced. Only the mark at the very start is removed.
std::string decode_text(std::string_view bytes, std::string_view encoding) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return decode_utf8(bytes.substr(3));
  if (bytes.starts_with("\xFE\xFF")) return decode_utf16(bytes.substr(2), true);
  if (bytes.starts_with("\xFF\xFE")) return decode_utf16(bytes.substr(2), false);
  if (encoding == "UTF-16BE") return decode_utf16(bytes, true);
  if (encoding == "UTF-16LE") return decode_utf16(bytes, false);
  // Input of any length collapses into a single U+FFFD, already written here as its UTF-8 bytes;
  // empty input stays empty.
  if (encoding == "replacement") return bytes.empty() ? std::string() : std::string("\xEF\xBF\xBD");
  if (encoding == "x-user-defined") return decode_user_defined(bytes);
  if (encoding == "ISO-8859-16") return decode_iso_8859_16(bytes);
  if (auto decoding = icu_decoding(encoding)) return decode_with_icu(bytes, *decoding);
  // Reached for UTF-8 itself as well as for names that no branch above knows.
  return decode_utf8(bytes);
}

}  // namespace vorla::http
