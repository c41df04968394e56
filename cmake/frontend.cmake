# Builds the front-end with npm and Vite and turns its output into the embedded-file
# table (library vorla_embedded); registers the front-end's own checks with CTest.

set(FRONTEND_DIR ${CMAKE_SOURCE_DIR}/frontend)
set(FRONTEND_DIST ${CMAKE_BINARY_DIR}/frontend-dist)
find_program(NPM npm REQUIRED)
find_program(NPX npx REQUIRED)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/npm-ci.stamp
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install_npm_packages.sh ${FRONTEND_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/npm-ci.stamp
  DEPENDS ${FRONTEND_DIR}/package.json ${FRONTEND_DIR}/package-lock.json
  WORKING_DIRECTORY ${FRONTEND_DIR}
  COMMENT "Installing the front-end's npm packages")

# The front-end's own folders only: globbing node_modules would cost every configure run.
file(GLOB FRONTEND_SOURCES CONFIGURE_DEPENDS ${FRONTEND_DIR}/*.ts ${FRONTEND_DIR}/*.html)
file(GLOB FRONTEND_FOLDERS LIST_DIRECTORIES true ${FRONTEND_DIR}/*)
list(FILTER FRONTEND_FOLDERS EXCLUDE REGEX "/node_modules$|/dist$")
foreach(folder IN LISTS FRONTEND_FOLDERS)
  if(IS_DIRECTORY ${folder})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${folder}/*)
    list(APPEND FRONTEND_SOURCES ${folder_sources})
  endif()
endforeach()
list(FILTER FRONTEND_SOURCES EXCLUDE REGEX "\\.test\\.ts$")

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/frontend-dist.stamp
  COMMAND ${CMAKE_COMMAND} -E env VORLA_DIST_DIR=${FRONTEND_DIST} ${NPX} vite build --logLevel warn
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/frontend-dist.stamp
  # The version header changes exactly when the version does, which the build reads too.
  DEPENDS ${CMAKE_BINARY_DIR}/npm-ci.stamp ${FRONTEND_SOURCES} ${FRONTEND_DIR}/vite.config.ts ${VORLA_VERSION_HEADER}
  WORKING_DIRECTORY ${FRONTEND_DIR}
  COMMENT "Building the front-end")

set(EMBEDDED_SOURCE ${CMAKE_BINARY_DIR}/generated/embedded_files.cpp)
add_custom_command(
  OUTPUT ${EMBEDDED_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND embed_files ${FRONTEND_DIST} ${EMBEDDED_SOURCE}
  DEPENDS embed_files ${CMAKE_BINARY_DIR}/frontend-dist.stamp
  COMMENT "Compressing the front-end into the embedded-file table")

add_library(vorla_embedded STATIC ${EMBEDDED_SOURCE})
target_include_directories(vorla_embedded PUBLIC ${CMAKE_SOURCE_DIR}/src/platform)

add_test(NAME frontend_unit COMMAND ${NPX} vitest run WORKING_DIRECTORY ${FRONTEND_DIR})
add_test(NAME frontend_typecheck COMMAND ${NPX} vue-tsc --noEmit -p tsconfig.json WORKING_DIRECTORY ${FRONTEND_DIR})
set_tests_properties(frontend_typecheck PROPERTIES TIMEOUT 600)
# The limit only stops a hung run: on a machine busy past its processors Vitest takes several
# times as long as on a quiet one. It keeps a worker on nearly every processor, so CTest counts
# it as several tests' worth beside the end-to-end tests.
set_tests_properties(frontend_unit PROPERTIES TIMEOUT 1200 PROCESSORS 4)
