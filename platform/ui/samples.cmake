# Dialogs and pages with sample content by template number (for pictures of them).
pelorn_add(UI
  SOURCES DialogSample.cpp
  HEADERS DialogSample.h
)
