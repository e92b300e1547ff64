# Run at install time (install(CODE) in PelornInstall.cmake): writes the pkg-config files with
# the prefix the files are installed under (the configured one, the one `cmake --install
# --prefix` gives, or the packages' /usr) and installs them. The paths are written out in full
# and canonical, never through ${pcfiledir}/../..: pkg-config does not shorten "..", so a
# relative prefix would reach the compiler as lib/<arch>/pkgconfig/../../../include. A tree
# moved after its install is used with `pkg-config --define-variable=prefix=NEW`, a staged
# root (unpacked packages) with PKG_CONFIG_SYSROOT_DIR.
# Input: PELORN_PC_TEMPLATES (the .pc.in files), PELORN_PC_WORK_DIR (a folder of the build
# tree), PELORN_PC_LIBDIR, PELORN_PC_INCLUDEDIR (as configured, relative to the prefix or
# absolute), PROJECT_DESCRIPTION, PROJECT_VERSION.
cmake_path(SET PELORN_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH PELORN_PC_PREFIX NORMALIZE)
string(REGEX REPLACE "/$" "" PELORN_PC_PREFIX "${PELORN_PC_PREFIX}")  # "/" becomes ""
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${PELORN_PC_${dir}}")
    cmake_path(SET PELORN_PC_${dir}_VALUE NORMALIZE "${PELORN_PC_${dir}}")
  else()
    cmake_path(SET PELORN_PC_${dir}_VALUE NORMALIZE "/${PELORN_PC_${dir}}")
    set(PELORN_PC_${dir}_VALUE "\${prefix}${PELORN_PC_${dir}_VALUE}")
  endif()
  string(REGEX REPLACE "(.)/$" "\\1" PELORN_PC_${dir}_VALUE "${PELORN_PC_${dir}_VALUE}")
endforeach()
if(IS_ABSOLUTE "${PELORN_PC_LIBDIR}")
  set(pc_destination "${PELORN_PC_LIBDIR}/pkgconfig")
else()
  set(pc_destination "${CMAKE_INSTALL_PREFIX}/${PELORN_PC_LIBDIR}/pkgconfig")
endif()
set(pc_files "")
foreach(template IN LISTS PELORN_PC_TEMPLATES)
  get_filename_component(name "${template}" NAME_WLE)
  file(READ "${template}" text)
  file(CONFIGURE OUTPUT "${PELORN_PC_WORK_DIR}/${name}" CONTENT "${text}" @ONLY)
  list(APPEND pc_files "${PELORN_PC_WORK_DIR}/${name}")
endforeach()
file(INSTALL DESTINATION "${pc_destination}" TYPE FILE FILES ${pc_files})
