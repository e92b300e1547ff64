# The check of every registered dialog template and page, in a program of its own: it sees
# the library's templates and the shared test templates, not the small fixtures that other
# test programs register for one behaviour each.
pelorn_add_test(pelorn_every_template_ui_tests UI SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform/ui/EveryTemplateAudit.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/ui/EveryTemplateLanguagesAudit.cpp)
