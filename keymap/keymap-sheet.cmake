# The sheet of the key bindings in effect, as text or an HTML page (pelornctl keymap sheet).
pelorn_add(CORE
  SOURCES KeyBindingSheet.cpp
  HEADERS KeyBindingSheet.h
)
