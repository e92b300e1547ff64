# The manual pages of the installed programs: written in roff (docs/man/*.1), the version
# filled in and compressed at build time (gzip -n, so the same sources give the same bytes),
# installed with the program each describes.
find_program(PELORN_GZIP gzip REQUIRED)
set(PELORN_MAN_PAGES pelornctl:tools)
if(PELORN_BUILD_UI)
  list(APPEND PELORN_MAN_PAGES pelorn-demo:demo)
endif()
set(man_outputs "")
foreach(entry IN LISTS PELORN_MAN_PAGES)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 program)
  list(GET parts 1 component)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${program}.1 ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${PELORN_GZIP} -9 -n -c ${page} > ${page}.gz
    DEPENDS ${page} ${CMAKE_SOURCE_DIR}/docs/man/${program}.1
    COMMENT "Compressing the manual page ${program}(1)" VERBATIM)
  list(APPEND man_outputs ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_outputs})
