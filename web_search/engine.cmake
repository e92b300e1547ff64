pelorn_add(CORE
  SOURCES WebSearchEngine.cpp UrlEncode.cpp
  HEADERS WebSearchEngine.h UrlEncode.h
)
