#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// The addresses the URL opener may hand to the system: mailto: and tel: with something after
// them, and http:// and https:// with a host. The answer is the address as the URL parser serialises it (line
// breaks and tabs removed, spaces and control bytes percent-encoded), so the system never
// sees the raw text; nullopt when the opener may not open it.
std::optional<std::string> openable_url(std::string_view url);

// "Not allowed to open url <url>".
std::string url_refusal(std::string_view url);

}  // namespace vorla
