# The file manager's list control (pelorn-ui).
pelorn_add(UI
  SOURCES FileManagerListCtrl.cpp
  HEADERS FileManagerListCtrl.h
)
