# Sample content of the scheme import dialog, for pictures of it.
pelorn_add(UI
  SOURCES SchemeImportDlgSample.cpp
)
