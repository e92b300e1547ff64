# The engine list as the management dialog keeps it (no widgets).
pelorn_add(CORE
  SOURCES EngineListSection.cpp
  HEADERS EngineListSection.h
)
# The two search engine dialogs, their templates, texts and sample content.
pelorn_add(UI
  SOURCES WebSearchEngineManageDlg.cpp WebSearchEngineEditDlg.cpp WebSearchDialogTemplates.cpp
          ListHoverSelect.cpp ListHoverSelect.h
          EngineColumns.cpp EngineColumns.h
  HEADERS WebSearchEngineManageDlg.h WebSearchEngineEditDlg.h WebSearchDialogIds.h
  SAMPLES WebSearchDialogSamples.cpp
)
