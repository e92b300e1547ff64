pelorn_add(CORE
  SOURCES KeyboardLayout.cpp
  HEADERS VirtualKeys.h KeyboardLayout.h
)
