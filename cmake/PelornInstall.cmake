# Installation: libraries with SONAME, public headers under include/pelorn/, the CMake
# package PelornLib (targets PelornLib::pelorn and PelornLib::pelorn-ui) and pkg-config files.
include(CMakePackageConfigHelpers)

set(PELORN_INSTALL_TARGETS pelorn)
if(PELORN_BUILD_UI)
  list(APPEND PELORN_INSTALL_TARGETS pelorn-ui)
endif()

install(TARGETS ${PELORN_INSTALL_TARGETS} EXPORT PelornLibTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

get_property(core_headers GLOBAL PROPERTY PELORN_CORE_HEADERS)
get_property(ui_headers GLOBAL PROPERTY PELORN_UI_HEADERS)
foreach(header IN LISTS core_headers ui_headers)
  get_filename_component(dir ${header} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${header}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelorn/${dir})
endforeach()
install(FILES ${PELORN_GENERATED_INCLUDE}/pelorn/PelornLib.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelorn)
if(PELORN_BUILD_UI)
  install(FILES ${PELORN_GENERATED_INCLUDE}/pelorn/PelornUi.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelorn)
endif()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/PelornLib)
install(EXPORT PelornLibTargets NAMESPACE PelornLib:: DESTINATION ${config_dir})
configure_package_config_file(cmake/PelornLibConfig.cmake.in
  ${CMAKE_BINARY_DIR}/PelornLibConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/PelornLibConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/PelornLibConfig.cmake
              ${CMAKE_BINARY_DIR}/PelornLibConfigVersion.cmake
        DESTINATION ${config_dir})

configure_file(cmake/pelorn.pc.in ${CMAKE_BINARY_DIR}/pelorn.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/pelorn.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(PELORN_BUILD_UI)
  configure_file(cmake/pelorn-ui.pc.in ${CMAKE_BINARY_DIR}/pelorn-ui.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pelorn-ui.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
