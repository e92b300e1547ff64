# The child process of the multi-process tests of the ini store.
add_executable(pelorn_ini_writer ${CMAKE_CURRENT_LIST_DIR}/IniWriterHelper.cpp)
target_link_libraries(pelorn_ini_writer PRIVATE pelorn)
pelorn_warnings(pelorn_ini_writer)
add_dependencies(pelorn_platform_tests pelorn_ini_writer)
target_compile_definitions(pelorn_platform_tests PRIVATE
  PELORN_INI_WRITER="$<TARGET_FILE:pelorn_ini_writer>")
