# The child process of the multi-process tests of the ini files and registry hives.
add_executable(pelorn_store_writer ${CMAKE_CURRENT_LIST_DIR}/StoreWriterHelper.cpp)
target_link_libraries(pelorn_store_writer PRIVATE pelorn)
pelorn_warnings(pelorn_store_writer)
add_dependencies(pelorn_platform_tests pelorn_store_writer)
target_compile_definitions(pelorn_platform_tests PRIVATE
  PELORN_STORE_WRITER="$<TARGET_FILE:pelorn_store_writer>")
