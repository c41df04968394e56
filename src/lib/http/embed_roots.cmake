# Writes a C++ source that holds the certificates of a PEM bundle.
# Usage: cmake -DBUNDLE=<pem file> -DOUTPUT=<cpp file> -P embed_roots.cmake
file(READ "${BUNDLE}" bundle)
string(REGEX MATCHALL "-----BEGIN CERTIFICATE-----[^-]+-----END CERTIFICATE-----" certificates "${bundle}")
list(LENGTH certificates count)
if(count EQUAL 0)
  message(FATAL_ERROR "No certificates in ${BUNDLE}")
endif()
set(body "")
foreach(certificate IN LISTS certificates)
  string(APPEND body "R\"pem(${certificate}\n)pem\"\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${BUNDLE} (${count} certificates); do not edit.
#include \"builtin_roots.h\"

namespace vorla::http {

std::string_view builtin_root_certificates() {
  static constexpr char kPem[] =
${body};
  return {kPem, sizeof(kPem) - 1};
}

}  // namespace vorla::http
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
