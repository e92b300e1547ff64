pelorn_add(CORE
  SOURCES PelornIniFile.cpp
  HEADERS PelornIniFile.h
)
