# The two ignore list dialogs, their templates, texts and sample content (pelorn-ui).
pelorn_add(UI
  SOURCES FileManagerIgnoreDlg.cpp FileManagerIgnoreTemplates.cpp FileManagerIgnoreSamples.cpp
  HEADERS FileManagerIgnoreDlg.h FileManagerIgnoreIds.h
)
