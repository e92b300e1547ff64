# The catalogue tests build their own small catalogues with the lrelease the build uses.
if(TARGET pelorn_platform_ui_ui_tests)
  target_compile_definitions(pelorn_platform_ui_ui_tests PRIVATE PELORN_LRELEASE="${PELORN_LRELEASE}")
endif()
