pelorn_add(CORE
  SOURCES WebSearchEngine.cpp UrlEncode.cpp SearchAddress.cpp
  HEADERS WebSearchEngine.h UrlEncode.h SearchAddress.h
)
