# The two ignore list dialogs, their templates and texts (pelorn-ui) and sample content.
pelorn_add(UI
  SOURCES FileManagerIgnoreDlg.cpp FileManagerIgnoreTemplates.cpp
  HEADERS FileManagerIgnoreDlg.h FileManagerIgnoreIds.h
  SAMPLES FileManagerIgnoreSamples.cpp
)
