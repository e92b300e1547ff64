# Languages other than English: the catalogue module, and the catalogues themselves, built
# by Qt's lrelease from the translators' files in translations/ and installed with the
# widgets library.
pelorn_add(UI
  SOURCES Catalogue.cpp
  HEADERS Catalogue.h
)
target_compile_definitions(pelorn-ui PRIVATE
  PELORN_CATALOGUE_DIR="${CMAKE_INSTALL_FULL_DATADIR}/pelorn/translations")

find_program(PELORN_LRELEASE NAMES lrelease lrelease-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin REQUIRED)
file(GLOB PELORN_TRANSLATIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/pelorn_*.ts)
set(PELORN_CATALOGUE_BUILD_DIR ${CMAKE_BINARY_DIR}/translations)
set(PELORN_CATALOGUES)
foreach(ts IN LISTS PELORN_TRANSLATIONS)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${PELORN_CATALOGUE_BUILD_DIR}/${name}.qm)
  # -nounfinished: an entry the translator has not finished stays English.
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELORN_CATALOGUE_BUILD_DIR}
    COMMAND ${PELORN_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND PELORN_CATALOGUES ${qm})
endforeach()
add_custom_target(pelorn_catalogues ALL DEPENDS ${PELORN_CATALOGUES})
add_dependencies(pelorn-ui pelorn_catalogues)
install(FILES ${PELORN_CATALOGUES} DESTINATION ${CMAKE_INSTALL_DATADIR}/pelorn/translations COMPONENT ui)
