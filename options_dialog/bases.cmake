# The bases of the library's dialogs, pages and sheet.
pelorn_add(UI
  SOURCES AdvHelp.cpp AdvDialog.cpp AdvPropertyPage.cpp AdvPropertySheet.cpp
  HEADERS AdvHelp.h AdvDialog.h AdvPropertyPage.h AdvPropertySheet.h
)
