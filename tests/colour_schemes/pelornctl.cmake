# The pelornctl schemes tests run the program itself.
if(TARGET pelorn_colour_schemes_tests)
  add_dependencies(pelorn_colour_schemes_tests pelornctl)
endif()
