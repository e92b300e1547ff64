pelorn_add(CORE
  SOURCES WebSearchEngineManager.cpp
  HEADERS WebSearchEngineManager.h
)
