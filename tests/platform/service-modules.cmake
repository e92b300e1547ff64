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

# The library found by a relative name, the working folder left before the first use.
add_executable(pelorn_service_module_after_chdir ${CMAKE_CURRENT_LIST_DIR}/ServiceModuleAfterChdir.cpp)
target_link_libraries(pelorn_service_module_after_chdir PRIVATE pelorn)
add_test(NAME pelorn_service_module_after_chdir
         COMMAND sh -c "out=$($0) && echo \"$out\" && [ \"$(readlink -f \"$out\")\" = \"$(readlink -f \"$1/pelorn/pelorn-pcre2.so\")\" ]"
                 $<TARGET_FILE:pelorn_service_module_after_chdir> ${CMAKE_BINARY_DIR}
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(pelorn_service_module_after_chdir PROPERTIES ENVIRONMENT "LD_LIBRARY_PATH=.")
