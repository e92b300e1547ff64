# The service modules: one small shared object for each seldom-used service of the core
# library, whose only job is to bring in that service's libraries. The core finds them in the
# folder "pelorn" beside itself (platform/ServiceModule.cpp), in the build tree as installed,
# and loads one the first time a function that needs it is called; a program that never calls
# such a function never maps GLib, GIO, fontconfig, FreeType, PCRE2, libsodium or ICU's i18n library.
set(PELORN_SERVICE_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/pelorn)
set(PELORN_SERVICE_LIBRARIES PkgConfig::GLIB PkgConfig::FONTCONFIG PkgConfig::PCRE2 PkgConfig::SODIUM
    ICU::i18n)

# The headers and compile flags of the service libraries, without their libraries.
function(pelorn_compile_against_service_libraries target)
  foreach(library IN LISTS PELORN_SERVICE_LIBRARIES)
    target_include_directories(${target} SYSTEM PRIVATE
      $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${target} PRIVATE
      $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
endfunction()

# pelorn_service_module(<name> <imported library targets>...)
function(pelorn_service_module name)
  set(target pelorn-service-${name})
  add_library(${target} MODULE ${CMAKE_SOURCE_DIR}/platform/modules/ServiceModuleVersion.cpp)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME pelorn-${name}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pelorn
    # Its libraries are the system's: no RUNPATH, in the build tree or installed.
    SKIP_BUILD_RPATH ON
    INSTALL_RPATH "")
  target_include_directories(${target} PRIVATE ${PELORN_INCLUDE_ROOT})
  target_compile_definitions(${target} PRIVATE PELORN_LIBRARY_VERSION="${PROJECT_VERSION}")
  # The libraries are the module's point: kept although the module calls nothing of them.
  target_link_options(${target} PRIVATE -Wl,--no-as-needed)
  target_link_libraries(${target} PRIVATE ${ARGN})
  pelorn_warnings(${target})
  # Whatever builds the core builds its modules, so the build tree runs as it stands.
  add_dependencies(pelorn ${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${PELORN_SERVICE_MODULE_DIR} COMPONENT core)
endfunction()

function(pelorn_define_service_modules)
  pelorn_service_module(glib PkgConfig::GLIB)
  pelorn_service_module(fontconfig PkgConfig::FONTCONFIG)
  pelorn_service_module(pcre2 PkgConfig::PCRE2)
  pelorn_service_module(sodium PkgConfig::SODIUM)
  pelorn_service_module(icu-i18n ICU::i18n)
endfunction()
