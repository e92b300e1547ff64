# The rules of the quick command editing dialog that need no widgets.
pelorn_add(CORE
  SOURCES QuickCommandEdit.cpp
  HEADERS QuickCommandEdit.h
)
