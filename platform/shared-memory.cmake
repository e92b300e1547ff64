# Named shared memory between the host's processes.
pelorn_add(CORE
  SOURCES SharedMemory.cpp
  HEADERS SharedMemory.h
)
# The platform's typed pointer array (header only).
pelorn_add(CORE HEADERS PtrArray.h)
