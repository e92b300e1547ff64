# The checks of a hand-edited key map file (a pure function over the file as written).
pelorn_add(CORE
  SOURCES KeymapCheck.cpp
  HEADERS KeymapCheck.h
)
