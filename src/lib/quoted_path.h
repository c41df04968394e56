#pragma once

#include <filesystem>
#include <string>

namespace vorla {

// A path as the host's messages show it: between double quotation marks, every backslash
// doubled.
std::string quoted_path(const std::filesystem::path& path);

}  // namespace vorla
