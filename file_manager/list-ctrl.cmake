# The file manager's list control, its commands and its drop target (pelorn-ui).
pelorn_add(UI
  SOURCES FileManagerListCtrl.cpp FileManagerListCommands.cpp FileManagerDropTarget.cpp
  HEADERS FileManagerListCtrl.h FileManagerDropTarget.h
)
