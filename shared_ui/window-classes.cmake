# The popup menu copied from a menu resource and the common dockable pane (pelorn-ui).
pelorn_add(UI
  SOURCES PopupMenu.cpp CommonDockablePane.cpp
  HEADERS PopupMenu.h CommonDockablePane.h
)
