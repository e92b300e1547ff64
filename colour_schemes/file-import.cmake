# The import flow of the scheme dialogs: a file dialog with the own and the foreign formats.
pelorn_add(UI
  SOURCES SchemeFileImport.cpp
  HEADERS SchemeFileImport.h
)
