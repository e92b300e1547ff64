# Helpers of the settings tests: the option-test fixture; the tests also run the built pelornctl.
if(TARGET pelorn_settings_tests)
  target_sources(pelorn_settings_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/OptionFixture.cpp)
  add_dependencies(pelorn_settings_tests pelornctl)
  # The watcher's test runs the GLib main context itself, as a host's event loop does.
  target_link_libraries(pelorn_settings_tests PRIVATE PkgConfig::GLIB)
endif()
