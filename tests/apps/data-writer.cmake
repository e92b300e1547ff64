# The child process of the kill tests of the key map and scheme writers.
add_executable(pelorn_data_writer ${CMAKE_CURRENT_LIST_DIR}/DataWriterHelper.cpp)
target_link_libraries(pelorn_data_writer PRIVATE pelorn)
pelorn_warnings(pelorn_data_writer)
add_dependencies(pelorn_apps_tests pelorn_data_writer)
target_compile_definitions(pelorn_apps_tests PRIVATE
  PELORN_DATA_WRITER="$<TARGET_FILE:pelorn_data_writer>" PELORNCTL_PATH="$<TARGET_FILE:pelornctl>")
