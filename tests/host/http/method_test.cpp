#include "method.h"

#include <gtest/gtest.h>

using vorla::http::normalize_method;

TEST(NormalizeMethod, UpperCasesByFullUnicodeRulesAndKeepsOnlyTheFive) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"GET", "GET"},
      {"get", "GET"},
      {"gEt", "GET"},
      {"post", "POST"},
      {"Put", "PUT"},
      {"delete", "DELETE"},
      {"Patch", "PATCH"},
      {"HEAD", std::nullopt},
      {"options", std::nullopt},
      {"CONNECT", std::nullopt},
      {"trace", std::nullopt},
      {"", std::nullopt},
      {" GET", std::nullopt},
      {"GET ", std::nullopt},
      {"pa\xC5\xA3"
       "ch",
       std::nullopt},
      // U+FB00 (ﬀ) has no single upper-case letter: full mapping gives "FF"; "ß" gives "SS".
      {"\xEF\xAC\x80", std::nullopt},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(normalize_method(input), expected) << input;
}

TEST(NormalizeMethod, FullCaseMappingCanLengthenTheText) {
  // Only the full mapping turns the ligature "ﬆ" (U+FB06) into two letters; with them
  // "po" + "ﬆ" becomes POST.
  EXPECT_EQ(normalize_method("po\xEF\xAC\x86"), "POST");
}
