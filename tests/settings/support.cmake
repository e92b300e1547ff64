# Helpers of the settings tests: running the built pelornctl, and the option-test fixture.
if(TARGET pelorn_settings_tests)
  target_sources(pelorn_settings_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RunPelornctl.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/OptionFixture.cpp)
  target_compile_definitions(pelorn_settings_tests PRIVATE
    PELORNCTL_PATH="$<TARGET_FILE:pelornctl>")
  add_dependencies(pelorn_settings_tests pelornctl)
endif()
