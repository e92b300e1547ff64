# The messages, operation codes and request texts the file list sends to the host (no widgets).
pelorn_add(CORE
  SOURCES FileManagerRequests.cpp
  HEADERS FileManagerRequests.h
)
