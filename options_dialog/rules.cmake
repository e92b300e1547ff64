# The options pages' rules that need no window, and which options a search of the sheet finds.
pelorn_add(CORE
  SOURCES OptionsPageRules.cpp OptionsSearchRules.cpp
  HEADERS OptionsPageRules.h OptionsSearchRules.h
)
