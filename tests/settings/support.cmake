# Helpers of the settings tests: the option-test fixture; the tests also run the built pelornctl.
if(TARGET pelorn_settings_tests)
  target_sources(pelorn_settings_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/OptionFixture.cpp)
  add_dependencies(pelorn_settings_tests pelornctl)
endif()
