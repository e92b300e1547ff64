pelorn_add(CORE
  SOURCES WindowMessages.cpp Atoms.cpp
  HEADERS WindowMessages.h Atoms.h
)
