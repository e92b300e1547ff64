# The bases of the library's dialogs, pages and sheet, and the sheet's search of the options.
pelorn_add(UI
  SOURCES AdvHelp.cpp AdvDialog.cpp AdvPropertyPage.cpp AdvPropertySheet.cpp OptionsSearch.cpp OptionsSearch.h
  HEADERS AdvHelp.h AdvDialog.h AdvPropertyPage.h AdvPropertySheet.h OptionRowsOfPage.h
)
