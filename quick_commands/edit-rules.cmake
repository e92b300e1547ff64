# The rules of the quick command editing dialog that need no widgets.
pelorn_add(CORE
  SOURCES QuickCommandEdit.cpp
  HEADERS QuickCommandEdit.h
)
# Starting a launch application command through the launcher.
pelorn_add(CORE
  SOURCES QuickCommandLaunch.cpp
  HEADERS QuickCommandLaunch.h
)
