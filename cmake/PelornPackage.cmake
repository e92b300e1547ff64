# Debian packages made by `cpack -G DEB` (see `./run package`), one per install component:
#   libpelorn0     core      libpelorn.so.0 (no Qt)
#   libpelorn-ui0  ui        libpelorn-ui.so.0 (Qt 6 Widgets)
#   libpelorn-dev  development  headers, .so links, CMake package, pkg-config files and the
#                               static testing library pelorn-ui-testing
#   pelornctl      tools     the command-line settings tool
#   pelorn-demo    demo      the demo host program, its desktop entry and icon
# pelorn-screenshot is not packaged: it draws the library's own dialogs for the project's
# pictures, and in the tools package it would make pelornctl depend on Qt.
# The first line of each description is its summary. Dependencies on other Debian packages
# come from dpkg-shlibdeps; those between our own packages (CPACK_COMPONENT_*_DEPENDS, written
# with the exact version), and the development packages a host needs to build against ours,
# are explicit.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorn)
set(CPACK_PACKAGE_VENDOR "PelornLib developers")
set(PELORN_PACKAGE_CONTACT "PelornLib developers <packages@pelorn.invalid>" CACHE STRING
    "Maintainer field of the Debian packages (name <address>)")
# Build trees configured before the default had an address keep that old default in their
# cache; it is taken as the default it was.
if(PELORN_PACKAGE_CONTACT STREQUAL "PelornLib developers")
  set(PELORN_PACKAGE_CONTACT "PelornLib developers <packages@pelorn.invalid>" CACHE STRING
      "Maintainer field of the Debian packages (name <address>)" FORCE)
endif()
if(NOT PELORN_PACKAGE_CONTACT MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "PELORN_PACKAGE_CONTACT is \"${PELORN_PACKAGE_CONTACT}\": the packages' "
                      "Maintainer field needs a name and an address, as in \"Name <name@example.org>\"")
endif()
set(CPACK_PACKAGE_CONTACT "${PELORN_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision: the packages are made apart from the source (not native), so each has a
# changelog.Debian.gz; docs/debian/changelog names this version at its top.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# CPack's own default summary: only with it does CPackDeb take the first line of each
# component's description as that package's summary instead of one summary for all four.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The install runs with the packages' own prefix (and DESTDIR for the staging tree), so what
# is written at install time, the pkg-config files, names /usr and not the staging tree.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own libraries are found in the staging tree and left to the explicit Depends below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The shlibs file of each library package: a program built against this version depends on
# it or a later one.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The library packages run ldconfig through dpkg's trigger; CPack's own ldconfig maintainer
# scripts are taken out again after packaging (cmake/PelornDebFinish.cmake), which also writes
# the true Installed-Size (CPack counts a library twice, once more for its SONAME link).
set(CPACK_DEBIAN_CORE_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/docs/debian/library/triggers)
set(CPACK_DEBIAN_UI_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/docs/debian/library/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PelornDebFinish.cmake)

set(CPACK_COMPONENTS_ALL core development tools)
set(CPACK_DEBIAN_CORE_PACKAGE_NAME libpelorn0)
set(CPACK_COMPONENT_CORE_DESCRIPTION
    "Pelorn settings library: core, without a GUI toolkit\nOptions, quick commands, key maps, colour schemes, web search, the file\nmanager's model and the settings files behind them, without a GUI toolkit.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME pelornctl)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_TOOLS_DEPENDS core)
set(CPACK_COMPONENT_TOOLS_DESCRIPTION
    "Pelorn command-line settings tool\npelornctl lists and changes the options, schemes, key map, quick buttons and\nsearch engines in the user's settings files.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpelorn-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS core)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Pelorn settings library: development files\nHeaders, the CMake package PelornLib, pkg-config files and the static\ntesting library that drives the dialogs from GoogleTest programs.")
set(dev_depends "")

if(PELORN_BUILD_UI)
  list(APPEND CPACK_COMPONENTS_ALL ui)
  set(CPACK_DEBIAN_UI_PACKAGE_NAME libpelorn-ui0)
  set(CPACK_COMPONENT_UI_DEPENDS core)
  # Qt's own texts (standard buttons, file dialogs) in the languages of the library's
  # catalogues come from Qt's catalogues, loaded at run time.
  set(CPACK_DEBIAN_UI_PACKAGE_RECOMMENDS "qt6-translations-l10n")
  set(CPACK_COMPONENT_UI_DESCRIPTION
      "Pelorn settings library: dialogs and panes on Qt 6 Widgets\nThe options sheet, the quick command, key, colour scheme, search engine and\nfile manager dialogs and panes, on Qt 6 Widgets.")
  list(APPEND CPACK_COMPONENT_DEVELOPMENT_DEPENDS ui)
  # PelornLib::pelorn-ui links Qt6::Widgets publicly; pelorn-ui-testing needs Qt Test and GTest.
  list(APPEND dev_depends qt6-base-dev)
  if(TARGET pelorn-ui-testing)
    list(APPEND dev_depends libgtest-dev)
  endif()
  # The demo window: its libraries come from dpkg-shlibdeps; Qt's SVG plugins, which draw its
  # icon, are loaded at run time and so are named here.
  list(APPEND CPACK_COMPONENTS_ALL demo)
  set(CPACK_DEBIAN_DEMO_PACKAGE_NAME pelorn-demo)
  set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION x11)
  set(CPACK_COMPONENT_DEMO_DEPENDS core ui)
  set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "libqt6svg6")
  set(CPACK_COMPONENT_DEMO_DESCRIPTION
      "Pelorn demo host program\npelorn-demo shows every part of the Pelorn settings library in one window:\nmenus and shortcuts from the key map, quick buttons, colour schemes and fonts,\nweb search, the options dialog and the file manager pane on a local folder or,\nwith --sftp, on an SFTP server.")
endif()
list(JOIN dev_depends ", " CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS)

# Every package carries the copyright file and the Debian changelog in its documentation folder.
set(debian_changelog ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
include(${CMAKE_CURRENT_LIST_DIR}/PelornCompressedFile.cmake)
pelorn_compressed_file(${CMAKE_SOURCE_DIR}/docs/debian/changelog ${debian_changelog})
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog})
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/debian/copyright ${debian_changelog}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
          COMPONENT ${component})
endforeach()
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)  # a static library and text files

# dpkg-shlibdeps is told to leave our own libraries out (-x for each of our library packages):
# where a version of our packages is installed on the build machine it would otherwise read
# their shlibs and add "libpelorn0 (>= installed version)" beside the explicit exact one. So
# the Depends are the same whatever this machine has installed. CPack finds dpkg-shlibdeps
# through the cache entry SHLIBDEPS_EXECUTABLE, which the CPack options file below sets to a
# wrapper that adds those options.
find_program(PELORN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PELORN_DPKG_SHLIBDEPS)
  set(own_libraries "-x${CPACK_DEBIAN_CORE_PACKAGE_NAME}")
  if(PELORN_BUILD_UI)
    string(APPEND own_libraries " -x${CPACK_DEBIAN_UI_PACKAGE_NAME}")
  endif()
  set(shlibdeps_wrapper ${CMAKE_BINARY_DIR}/cpack/dpkg-shlibdeps)
  file(CONFIGURE OUTPUT ${shlibdeps_wrapper} CONTENT
       "#!/bin/sh\n# dpkg-shlibdeps without our own library packages (cmake/PelornPackage.cmake)\nexec \"${PELORN_DPKG_SHLIBDEPS}\" ${own_libraries} \"$@\"\n")
  file(CHMOD ${shlibdeps_wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack/PelornCPackOptions.cmake)
  file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT
       "set(SHLIBDEPS_EXECUTABLE \"${shlibdeps_wrapper}\" CACHE FILEPATH \"dpkg-shlibdeps without our own libraries\")\n")
endif()

include(CPack)
