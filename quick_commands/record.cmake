pelorn_add(CORE
  SOURCES QuickCommand.cpp
  HEADERS QuickCommand.h
)
