#include "proxy.h"

#include <gtest/gtest.h>

#include <map>

using vorla::http::choose_proxy;
using vorla::http::EnvironmentLookup;
using vorla::http::NoProxyList;
using vorla::http::parse_url;
using vorla::http::ProxySettings;
using vorla::http::Url;

namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup lookup_in(const Environment& environment) {
  return [environment](const std::string& name) -> std::optional<std::string> {
    auto found = environment.find(name);
    return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
}

std::string shown(const std::optional<Url>& proxy) { return proxy ? proxy->serialize() : "direct"; }

Url url(const std::string& text) { return std::get<Url>(parse_url(text)); }

}  // namespace

TEST(ProxySettings, FollowsTheEnvironmentsPrecedence) {
  struct Case {
    Environment environment;
    std::string for_http;
    std::string for_https;
  };
  const std::vector<Case> cases = {
      {{}, "direct", "direct"},
      {{{"HTTP_PROXY", "http://p:1"}}, "http://p:1/", "direct"},
      {{{"HTTP_PROXY", "http://p:1"}, {"http_proxy", "http://lower:2"}}, "http://p:1/", "direct"},
      {{{"HTTP_PROXY", " "}, {"http_proxy", "http://lower:2"}}, "http://lower:2/", "direct"},
      {{{"HTTP_PROXY", "ftp://p:1"}, {"http_proxy", "http://lower:2"}}, "http://lower:2/", "direct"},
      {{{"HTTP_PROXY", "http://p:1"}, {"REQUEST_METHOD", "GET"}}, "direct", "direct"},
      {{{"http_proxy", "http://p:1"}, {"REQUEST_METHOD", ""}}, "direct", "direct"},
      {{{"HTTPS_PROXY", "https://s:3"}, {"REQUEST_METHOD", "GET"}}, "direct", "https://s:3/"},
      {{{"https_proxy", "http://s:3"}}, "direct", "http://s:3/"},
      {{{"HTTP_PROXY", "http://p:1"}, {"ALL_PROXY", "http://all:9"}}, "http://all:9/", "http://all:9/"},
      {{{"HTTPS_PROXY", "http://s:3"}, {"ALL_PROXY", "nonsense://"}, {"all_proxy", "http://low:8"}},
       "http://low:8/",
       "http://low:8/"},
      {{{"HTTP_PROXY", "proxy.local:3128"}}, "http://proxy.local:3128/", "direct"},
      {{{"HTTP_PROXY", "socks5://p:1"}}, "direct", "direct"},
      {{{"HTTP_PROXY", "http://user:pa%20ss@p:1"}}, "http://user:pa%20ss@p:1/", "direct"},
  };
  for (const Case& c : cases) {
    const ProxySettings settings = ProxySettings::from_environment(lookup_in(c.environment));
    EXPECT_EQ(shown(settings.for_http), c.for_http) << testing::PrintToString(c.environment);
    EXPECT_EQ(shown(settings.for_https), c.for_https) << testing::PrintToString(c.environment);
  }
}

TEST(NoProxyList, MatchesHostsDomainsAddressesAndNetworks) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"*", "http://anything.example/", true},
      {"*", "http://10.1.2.3/", true},
      {"example.com", "http://example.com/", true},
      {"example.com", "http://deep.sub.example.com/", true},
      {"example.com", "http://notexample.com/", false},
      {".example.com", "http://sub.example.com/", true},
      {".example.com", "http://example.com/", true},
      {"EXAMPLE.com", "https://example.com/", true},
      {" a.example , b.example ", "http://b.example/", true},
      {"a.example", "http://c.example/", false},
      {"10.0.0.1", "http://10.0.0.1:8080/", true},
      {"10.0.0.1", "http://10.0.0.2/", false},
      {"192.168.0.0/16", "http://192.168.3.4/", true},
      {"192.168.0.0/16", "http://192.169.0.1/", false},
      {"::1", "http://[::1]/", true},
      {"fe80::/10", "http://[fe80::1]/", true},
      {"fe80::/10", "http://[fec0::1]/", false},
      {"10.0.0.0/8", "http://[::1]/", false},
      {"", "http://example.com/", false},
  };
  for (const auto& [list, target, matches] : cases) {
    EXPECT_EQ(NoProxyList::parse(list).matches(url(target)), matches) << list << " " << target;
  }
}

TEST(NoProxyList, ReadsNoProxyBeforeTheLowerCaseName) {
  const Url target = url("http://example.com/");
  EXPECT_TRUE(NoProxyList::from_environment(lookup_in({{"no_proxy", "example.com"}})).matches(target));
  EXPECT_FALSE(
      NoProxyList::from_environment(lookup_in({{"NO_PROXY", ""}, {"no_proxy", "example.com"}})).matches(target));
}

TEST(ChooseProxy, PicksTheSchemesProxyUnlessExempt) {
  const ProxySettings settings = ProxySettings::from_environment(
      lookup_in({{"HTTP_PROXY", "http://plain:1"}, {"HTTPS_PROXY", "http://secure:2"}}));
  const NoProxyList none = NoProxyList::parse("");
  EXPECT_EQ(shown(choose_proxy(url("http://example.com/"), settings, none)), "http://plain:1/");
  EXPECT_EQ(shown(choose_proxy(url("https://example.com/"), settings, none)), "http://secure:2/");
  EXPECT_EQ(shown(choose_proxy(url("https://example.com/"), settings, NoProxyList::parse("*"))), "direct");
  EXPECT_EQ(shown(choose_proxy(url("http://example.com/"), settings, NoProxyList::parse("example.com"))), "direct");
}
