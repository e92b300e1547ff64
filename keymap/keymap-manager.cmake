# The key map manager: key map file to accelerator table and key action lists.
pelorn_add(CORE
  SOURCES KeyMapManager.cpp
  HEADERS KeyMapManager.h
)
