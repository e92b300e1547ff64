pelorn_add(CORE
  SOURCES QuickButtonText.cpp QuickCommandList.cpp QuickButtonSetName.cpp
  HEADERS QuickButtonText.h QuickCommandList.h QuickButtonSetName.h
)
