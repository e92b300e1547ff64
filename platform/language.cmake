pelorn_add(CORE
  SOURCES SystemLanguage.cpp Placeholders.cpp
  HEADERS SystemLanguage.h Placeholders.h
)
