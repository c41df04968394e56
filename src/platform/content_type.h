#pragma once

#include <string_view>

namespace vorla {

// The MIME type the page expects for a served file, chosen by its extension.
std::string_view content_type_for(std::string_view path);

}  // namespace vorla
