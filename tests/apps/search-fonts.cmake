# The pelornctl tests run the program itself.
if(TARGET pelorn_apps_tests)
  add_dependencies(pelorn_apps_tests pelornctl)
endif()
