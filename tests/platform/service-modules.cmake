# A service module of another version than the library, which the library must refuse.
add_library(pelorn_test_stale_module MODULE ${CMAKE_SOURCE_DIR}/platform/modules/ServiceModuleVersion.cpp)
set_target_properties(pelorn_test_stale_module PROPERTIES
  PREFIX "" OUTPUT_NAME pelorn-pcre2
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/stale-service-module)
target_include_directories(pelorn_test_stale_module PRIVATE ${PELORN_INCLUDE_ROOT})
target_compile_definitions(pelorn_test_stale_module PRIVATE PELORN_LIBRARY_VERSION="0.0.0-older")
add_dependencies(pelorn_platform_tests pelorn_test_stale_module)
target_compile_definitions(pelorn_platform_tests PRIVATE
  PELORN_STALE_MODULE_DIR="${CMAKE_BINARY_DIR}/tests/stale-service-module")
