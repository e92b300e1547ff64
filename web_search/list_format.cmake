# The engine list section's keys, default lists and locked update, shared by the manager and
# the management dialog's list section (internal header).
pelorn_add(CORE
  SOURCES EngineListFormat.cpp EngineListFormat.h
)
