# Helpers through which every subsystem folder adds its sources and public headers
# to the core library (pelorn, no Qt) or the widgets library (pelorn-ui), and the sample
# content of its dialogs to pelorn-samples.

set(PELORN_GENERATED_INCLUDE ${CMAKE_BINARY_DIR}/generated)
set_property(GLOBAL PROPERTY PELORN_CORE_HEADERS "")
set_property(GLOBAL PROPERTY PELORN_UI_HEADERS "")

function(pelorn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PELORN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 reports -Wrestrict inside libstdc++'s string code at -O2/-O3 where no overlap
    # can happen (a known false positive); keep it a warning so optimised builds still pass.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
  endif()
endfunction()

# pelorn_define_library(<target> CORE|UI)
function(pelorn_define_library target kind)
  add_library(${target} SHARED)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME ${target}
    INSTALL_RPATH "${PELORN_INSTALL_RPATH_LIB}")  # pelorn-ui finds pelorn beside itself
  # The library's calls to its own exported functions bind inside it at link time, so that
  # the dynamic loader neither looks them up nor goes through the PLT for them at run time.
  # No host replaces a library function by defining one of the same name (data and
  # vtables stay interposable, so copy relocations in programs keep working).
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PELORN_INCLUDE_ROOT}>
    $<BUILD_INTERFACE:${PELORN_GENERATED_INCLUDE}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  pelorn_warnings(${target})
  if(kind STREQUAL "UI")
    target_link_libraries(${target} PUBLIC pelorn Qt6::Widgets)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${target}
      PRIVATE ICU::uc PkgConfig::JSONCPP Threads::Threads rt ${CMAKE_DL_LIBS})
    # The seldom-used services are reached through their modules (cmake/PelornServiceModules.cmake):
    # the core compiles against their headers but does not link their libraries.
    pelorn_compile_against_service_libraries(${target})
    target_compile_definitions(${target} PRIVATE PELORN_LIBRARY_VERSION="${PROJECT_VERSION}")
    # Every symbol resolved at link time: a call that reaches a service library directly
    # instead of through its module fails the build, not a program at run time. (A sanitizer's
    # runtime is left undefined in a shared library by design, so those builds go without.)
    if(NOT PELORN_BUILD_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
      target_link_options(${target} PRIVATE -Wl,-z,defs)
    endif()
  endif()
  add_library(PelornLib::${target} ALIAS ${target})
endfunction()

# pelorn-samples: the sample content that dialogs show in pictures and tests, built beside
# the widgets library but never part of it, nor installed. Each sample registers itself by a
# static object that nothing refers to, so the archive is linked whole; programs and tests
# link the interface target pelorn-samples, which does that.
function(pelorn_define_samples)
  add_library(pelorn_samples_archive STATIC)
  target_link_libraries(pelorn_samples_archive PUBLIC pelorn-ui)
  pelorn_warnings(pelorn_samples_archive)
  add_library(pelorn-samples INTERFACE)
  target_link_libraries(pelorn-samples INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,pelorn_samples_archive>")
endfunction()

# pelorn_add(CORE|UI [SOURCES files...] [HEADERS public headers...] [SAMPLES files...])
# Paths are relative to the calling folder. Public headers are installed under
# include/pelorn/<folder>/ and gathered into the umbrella header of their library. SAMPLES
# (UI only) go into pelorn-samples: sample content for pictures, not shipped.
function(pelorn_add kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;SAMPLES" ${ARGN})
  if(kind STREQUAL "UI")
    if(NOT PELORN_BUILD_UI)
      return()
    endif()
    set(target pelorn-ui)
    set(prop PELORN_UI_HEADERS)
  else()
    set(target pelorn)
    set(prop PELORN_CORE_HEADERS)
  endif()
  target_sources(${target} PRIVATE ${ARG_SOURCES} ${ARG_HEADERS})
  if(ARG_SAMPLES)
    if(NOT kind STREQUAL "UI")
      message(FATAL_ERROR "pelorn_add: SAMPLES belong to the widgets library (UI)")
    endif()
    target_sources(pelorn_samples_archive PRIVATE ${ARG_SAMPLES})
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(header IN LISTS ARG_HEADERS)
    set_property(GLOBAL APPEND PROPERTY ${prop} "${folder}/${header}")
  endforeach()
endfunction()

# Names that Qt's headers use as identifiers and the X11 client headers define as macros
# (Qt refuses to compile after them: "must be included before any header file that defines
# Status"). The widgets umbrella sets them aside while it includes Qt's headers and ours and
# puts them back afterwards, so a host on X11 may include it after Xlib.h.
set(PELORN_QT_X11_CLASHES Bool CursorShape Expose False FocusIn FocusOut FontChange KeyPress
    KeyRelease None Status True Unsorted)

# pelorn_write_umbrella(<file> <guard> <headers> [<macros set aside while they are included>])
function(pelorn_write_umbrella file guard headers)
  set(text "// Generated at configure time: includes every public header of the library.\n")
  string(APPEND text "#pragma once\n")
  foreach(macro IN LISTS ARGN)
    string(APPEND text "#pragma push_macro(\"${macro}\")\n#undef ${macro}\n")
  endforeach()
  foreach(header IN LISTS headers)
    string(APPEND text "#include <pelorn/${header}>\n")
  endforeach()
  foreach(macro IN LISTS ARGN)
    string(APPEND text "#pragma pop_macro(\"${macro}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PELORN_GENERATED_INCLUDE}/pelorn/${file} CONTENT "${text}")
endfunction()

# Called once after every folder has added itself.
function(pelorn_finish_libraries)
  get_property(core GLOBAL PROPERTY PELORN_CORE_HEADERS)
  list(SORT core)
  pelorn_write_umbrella(PelornLib.h PELORN_LIB_H "${core}")
  if(PELORN_BUILD_UI)
    get_property(ui GLOBAL PROPERTY PELORN_UI_HEADERS)
    list(SORT ui)
    pelorn_write_umbrella(PelornUi.h PELORN_UI_H "${ui}" ${PELORN_QT_X11_CLASHES})
  endif()
endfunction()

# pelorn_add_test(<name> SOURCES files... [UI])
# One GoogleTest program per folder of tests/; every test case runs in its own
# process with a private HOME and XDG folders (see tests/support/TestMain.cpp).
function(pelorn_add_test name)
  cmake_parse_arguments(ARG "UI" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_UI AND NOT PELORN_BUILD_UI)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  pelorn_warnings(${name})
  if(ARG_UI)
    target_link_libraries(${name} PRIVATE pelorn-ui pelorn_ui_test_support ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE pelorn pelorn_test_support ${ARG_LIBS})
  endif()
  target_compile_definitions(${name} PRIVATE
    PELORN_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    PELORN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${name}")
endfunction()
