pelorn_add(CORE
  SOURCES QuickButtonText.cpp QuickCommandList.cpp
  HEADERS QuickButtonText.h QuickCommandList.h
)
