# The resource files (config/*.json) lie beside the program, which reads them from its own
# folder. Every build copies those that changed, so an edited option list reaches the next run
# of the program and of the tests without configuring again.
file(GLOB RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/*.json)
set(RESOURCE_COPIES)
foreach(source IN LISTS RESOURCE_FILES)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_BINARY_DIR}/config/${name})
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    DEPENDS ${source}
    COMMENT "Copying config/${name} beside the program")
  list(APPEND RESOURCE_COPIES ${copy})
endforeach()
add_custom_target(resource_files ALL DEPENDS ${RESOURCE_COPIES})
# Building only the program (or the start-up benchmark beside it) brings its resources along.
add_dependencies(vorla-level-builder resource_files)
add_dependencies(vorla-level-builder-testkit resource_files)
add_dependencies(startup_bench resource_files)
