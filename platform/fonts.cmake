pelorn_add(CORE
  SOURCES FontCharset.cpp FontEnumeration.cpp FontEnumerationTestHooks.h
  HEADERS FontCharset.h FontEnumeration.h
)
