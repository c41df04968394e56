#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// The addresses the URL opener may hand to the system: mailto:, tel:, http:// and https://.
// nullopt when allowed; otherwise "Not allowed to open url <url>".
std::optional<std::string> check_openable_url(std::string_view url);

}  // namespace vorla
