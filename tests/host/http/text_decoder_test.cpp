#include "text_decoder.h"

#include <gtest/gtest.h>

using vorla::http::decode_text;
using namespace std::string_literals;

TEST(DecodeText, DecodesByEncodingWithMarksAndReplacements) {
  struct Case {
    std::string bytes;
    std::string encoding;
    std::string text;
  };
  const std::vector<Case> cases = {
      {""s, "UTF-8", ""},
      {"plain"s, "UTF-8", "plain"},
      {"\xE4\xB8\xAD\xE6\x96\x87"s, "UTF-8", "中文"},
      {"a\xFF"
       "b"s,
       "UTF-8", "a\uFFFDb"},
      {"\xF0\x9F\x98"s, "UTF-8", "\uFFFD"},              // a cut-off sequence is one replacement
      {"\xE0\x80\x80"s, "UTF-8", "\uFFFD\uFFFD\uFFFD"},  // an overlong form is not one sequence
      {"\xED\xA0\x80"s, "UTF-8", "\uFFFD\uFFFD\uFFFD"},  // nor is a surrogate
      {"\xEF\xBB\xBFhi"s, "UTF-8", "hi"},
      {"\xFF\xFEh\0i\0"s, "UTF-8", "hi"},
      {"\xFE\xFF\0h\0i"s, "GBK", "hi"},
      {"\xEF\xBB\xBF\xC3\xA9"s, "windows-1252", "é"},
      {"h\0i\0"s, "UTF-16LE", "hi"},
      {"\0h\0i"s, "UTF-16BE", "hi"},
      {"\x3D\xD8\x00\xDE"s, "UTF-16LE", "😀"},
      {"\x3D\xD8h\0"s, "UTF-16LE", "\uFFFDh"},
      {"h\0i"s, "UTF-16LE", "h\uFFFD"},
      {"\xD6\xD0\xCE\xC4"s, "GBK", "中文"},
      {"\x81\x30\x81\x30"s, "gb18030", "\u0080"},
      {"caf\xE9 \x80"s, "windows-1252", "café €"},
      {"\x81"s, "windows-1252", "\u0081"},
      {"\xA4\xA4\xA4\xE5"s, "Big5", "中文"},
      {"\x93\xFA\x96\x7B"s, "Shift_JIS", "日本"},
      {"\xC6\xFC\xCB\xDC"s, "EUC-JP", "日本"},
      {"\xC7\xD1\xB1\xB9"s, "EUC-KR", "한국"},
      {"\xA4"s, "ISO-8859-15", "€"},
      {"\xAA\xFE"s, "ISO-8859-16", "Șț"},
      {"\xC1"s, "KOI8-R", "а"},
      {"\x41\xF7"s, "x-user-defined", "A\uF7F7"},
      {"anything"s, "replacement", "\uFFFD"},
      {""s, "replacement", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_text(c.bytes, c.encoding), c.text) << c.encoding << " " << c.text;
}
