#include "charset.h"

#include <gtest/gtest.h>

using vorla::http::charset_parameter;
using vorla::http::encoding_for_content_type;
using vorla::http::lookup_encoding;

TEST(CharsetParameter, ReadsTheMediaTypesCharset) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"text/plain; charset=gbk", "gbk"},
      {"text/plain;Charset=GBK", "GBK"},
      {"text/html; CHARSET=\"utf-16\"; q=1", "utf-16"},
      {"text/html; a=\"x;y\"; charset=\"say \\\"hi\\\"\"", "say \"hi\""},
      {"text/html; charset=a; charset=b", "a"},
      {"text/plain;", std::nullopt},
      {"text/plain", std::nullopt},
      {"application/json; format=flowed", std::nullopt},
      {"text", std::nullopt},
      {"text/; charset=gbk", std::nullopt},
      {"text/plain; charset", std::nullopt},
      {"text/plain; charset=\"open", std::nullopt},
      {"text/plain; charset=gbk\x01", std::nullopt},
      {"text/plain; charset=gbk\xC3\xA9", std::nullopt},
      {"text/plain;\tcharset=latin1", "latin1"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(charset_parameter(value), expected) << value;
}

TEST(LookupEncoding, FollowsTheLabelTable) {
  const std::vector<std::pair<std::string, std::optional<std::string_view>>> cases = {
      {"utf-8", "UTF-8"},
      {"UTF8", "UTF-8"},
      {" \tgbk\n", "GBK"},
      {"GB2312", "GBK"},
      {"gb18030", "gb18030"},
      {"latin1", "windows-1252"},
      {"us-ascii", "windows-1252"},
      {"iso-8859-1", "windows-1252"},
      {"shift_jis", "Shift_JIS"},
      {"sjis", "Shift_JIS"},
      {"big5-hkscs", "Big5"},
      {"euc-kr", "EUC-KR"},
      {"iso-2022-kr", "replacement"},
      {"hz-gb-2312", "replacement"},
      {"utf-16", "UTF-16LE"},
      {"unicodefffe", "UTF-16BE"},
      {"x-user-defined", "x-user-defined"},
      {"koi8-ru", "KOI8-U"},
      {"tis-620", "windows-874"},
      {"iso-8859-9", "windows-1254"},
      {"utf-7", std::nullopt},
      {"", std::nullopt},
      {"utf 8", std::nullopt},
  };
  for (const auto& [label, expected] : cases) EXPECT_EQ(lookup_encoding(label), expected) << label;
}

TEST(EncodingForContentType, FallsBackToUtf8) {
  const std::vector<std::pair<std::optional<std::string>, std::string_view>> cases = {
      {std::nullopt, "UTF-8"},
      {"text/plain", "UTF-8"},
      {"text/plain; charset=gbk", "GBK"},
      {"text/plain; charset=no-such-thing", "UTF-8"},
      {"not a media type; charset=gbk", "UTF-8"},
      {"text/plain; charset=iso-2022-kr", "replacement"},
  };
  for (const auto& [content_type, expected] : cases) {
    EXPECT_EQ(encoding_for_content_type(content_type), expected) << content_type.value_or("<none>");
  }
}
