# Installation: libraries with SONAME, public headers under include/pelorn/, the CMake
# package PelornLib (targets PelornLib::pelorn and PelornLib::pelorn-ui) and pkg-config files.
# Every rule names its component, which becomes one Debian package (cmake/PelornPackage.cmake):
# core and ui hold the shared libraries, development everything a host builds against.
include(CMakePackageConfigHelpers)

set(PELORN_INSTALL_TARGETS pelorn)
if(PELORN_BUILD_UI)
  list(APPEND PELORN_INSTALL_TARGETS pelorn-ui)
endif()

foreach(target IN LISTS PELORN_INSTALL_TARGETS)
  if(target STREQUAL "pelorn-ui")
    set(component ui)
  else()
    set(component core)
  endif()
  install(TARGETS ${target} EXPORT PelornLibTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${component}
            NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
endforeach()

get_property(core_headers GLOBAL PROPERTY PELORN_CORE_HEADERS)
get_property(ui_headers GLOBAL PROPERTY PELORN_UI_HEADERS)
foreach(header IN LISTS core_headers ui_headers)
  get_filename_component(dir ${header} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${header}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelorn/${dir} COMPONENT development)
endforeach()
install(FILES ${PELORN_GENERATED_INCLUDE}/pelorn/PelornLib.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelorn COMPONENT development)
if(PELORN_BUILD_UI)
  install(FILES ${PELORN_GENERATED_INCLUDE}/pelorn/PelornUi.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelorn COMPONENT development)
endif()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/PelornLib)
install(EXPORT PelornLibTargets NAMESPACE PelornLib:: DESTINATION ${config_dir}
        COMPONENT development)
configure_package_config_file(cmake/PelornLibConfig.cmake.in
  ${CMAKE_BINARY_DIR}/PelornLibConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/PelornLibConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/PelornLibConfig.cmake
              ${CMAKE_BINARY_DIR}/PelornLibConfigVersion.cmake
        DESTINATION ${config_dir} COMPONENT development)

# The pkg-config files name the prefix of the install itself, which is known only when it
# runs (cmake/PelornPkgConfigInstall.cmake).
set(pc_templates ${CMAKE_SOURCE_DIR}/cmake/pelorn.pc.in)
if(PELORN_BUILD_UI)
  list(APPEND pc_templates ${CMAKE_SOURCE_DIR}/cmake/pelorn-ui.pc.in)
endif()
install(CODE "
  set(PELORN_PC_TEMPLATES \"${pc_templates}\")
  set(PELORN_PC_WORK_DIR \"${CMAKE_BINARY_DIR}/pkgconfig\")
  set(PELORN_PC_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(PELORN_PC_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(PROJECT_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/PelornPkgConfigInstall.cmake\")
" COMPONENT development)

# The help pages the dialogs' Help buttons and F1 open (docs/help: <section>/<topic>.html),
# with the widgets library that shows those dialogs.
if(PELORN_BUILD_UI)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/help/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelorn/help COMPONENT ui)
endif()
