# The options pages' rules that need no window.
pelorn_add(CORE
  SOURCES OptionsPageRules.cpp
  HEADERS OptionsPageRules.h
)
