#pragma once

#include <string_view>

namespace vorla::http {

// The root certificate authorities that server certificates are verified against, in PEM,
// taken from Debian's ca-certificates when the program was built.
std::string_view builtin_root_certificates();

}  // namespace vorla::http
