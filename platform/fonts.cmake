pelorn_add(CORE
  SOURCES FontCharset.cpp FontEnumeration.cpp
  HEADERS FontCharset.h FontEnumeration.h
)
