# The session-group names of the registry.
pelorn_add(CORE
  SOURCES SessGroupList.cpp
  HEADERS SessGroupList.h
)
