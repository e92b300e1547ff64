# A local folder read as a server sends its entries (no widgets).
pelorn_add(CORE
  SOURCES LocalFolder.cpp
  HEADERS LocalFolder.h
)
