# The pane tests drive the pane against the local host; the host's pure parts are tested too.
if(TARGET pelorn_file_manager_ui_tests)
  target_link_libraries(pelorn_file_manager_ui_tests PRIVATE pelorn_local_host)
endif()
if(TARGET pelorn_file_manager_tests AND TARGET pelorn_local_host)
  target_link_libraries(pelorn_file_manager_tests PRIVATE pelorn_local_host)
endif()
