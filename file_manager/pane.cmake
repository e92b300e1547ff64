# The file manager pane: the list above the transfer progress bar (pelorn-ui).
pelorn_add(UI
  SOURCES FileManagerWrapper.cpp
  HEADERS FileManagerWrapper.h
)
