# Sample content of the scheme import dialog, for pictures of it.
pelorn_add(UI
  SAMPLES SchemeImportDlgSample.cpp
)
