# The pane tests drive the pane against the local host.
if(TARGET pelorn_file_manager_ui_tests)
  target_link_libraries(pelorn_file_manager_ui_tests PRIVATE pelorn_local_host)
endif()
