pelorn_add(CORE
  SOURCES WindowMessages.cpp
  HEADERS WindowMessages.h
)
