# The engine list as the management dialog keeps it (no widgets).
pelorn_add(CORE
  SOURCES EngineListSection.cpp
  HEADERS EngineListSection.h
)
