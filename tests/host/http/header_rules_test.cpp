#include "header_rules.h"

#include <gtest/gtest.h>

using vorla::http::is_valid_header_value;
using vorla::http::normalize_header_name;

TEST(HeaderRules, NamesAreTokensFoldedToLowerCase) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"Accept", "accept"},
      {"X-Custom_Header.1", "x-custom_header.1"},
      {"!#$%&'*+-.^_`|~\"", "!#$%&'*+-.^_`|~\""},
      {"", std::nullopt},
      {"with space", std::nullopt},
      {"colon:", std::nullopt},
      {"paren(", std::nullopt},
      {"caf\xC3\xA9", std::nullopt},
      {"tab\t", std::nullopt},
      {std::string(65535, 'a'), std::string(65535, 'a')},
      {std::string(65536, 'a'), std::nullopt},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(normalize_header_name(name), expected) << name.substr(0, 20);
}

TEST(HeaderRules, ValuesRefuseControlBytesButTab) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true},
      {"plain text", true},
      {"tab\there", true},
      {"\xE4\xB8\xAD\xE6\x96\x87", true},
      {"line\nfeed", false},
      {"carriage\rreturn", false},
      {std::string("nul\0", 4), false},
      {"bell\x07", false},
      {"delete\x7F", false},
  };
  for (const auto& [value, valid] : cases) EXPECT_EQ(is_valid_header_value(value), valid) << value;
}
