pelorn_add(CORE
  SOURCES SystemLanguage.cpp
  HEADERS SystemLanguage.h
)
