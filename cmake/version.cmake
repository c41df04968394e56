# The program's version comes from project(): major.minor.patch and, as the fourth part, the
# build number. Everything else takes it from here: the host through a generated header, the
# front-end's build (vite.config.ts reads the project() line), the end-to-end tests through
# their environment.

# "0.14.0+3": how the window title and the tests write the version.
set(VORLA_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}+${PROJECT_VERSION_TWEAK}")

# Rewritten only when the version changes, so it also tells the front-end's build when to run.
set(VORLA_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/app_version.h)
file(CONFIGURE OUTPUT ${VORLA_VERSION_HEADER} CONTENT
"#pragma once
// Written by CMake from the project's version.
#define VORLA_VERSION_TEXT \"${VORLA_VERSION_TEXT}\"
namespace vorla {
inline constexpr unsigned kVersionMajor = ${PROJECT_VERSION_MAJOR};
inline constexpr unsigned kVersionMinor = ${PROJECT_VERSION_MINOR};
inline constexpr unsigned kVersionPatch = ${PROJECT_VERSION_PATCH};
}  // namespace vorla
")
