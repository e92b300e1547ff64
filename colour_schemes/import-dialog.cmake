# The dialog asked during an import when a scheme's name is taken, and its template.
pelorn_add(UI
  SOURCES SchemeImportDlg.cpp SchemeImportDlgTemplate.cpp SchemeImportDlgTestHooks.h
  HEADERS SchemeImportDlg.h
)
