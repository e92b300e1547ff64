# The custom key map file, its items and list, and the default accelerator table that seeds it.
pelorn_add(CORE
  SOURCES KeymapItem.cpp KeymapItemList.cpp KeymapFile.cpp KeymapRules.cpp
          DefaultAcceleratorTable.cpp KeyBindingEdit.cpp
  HEADERS KeymapRecords.h KeymapItem.h KeymapItemList.h KeymapFile.h KeymapRules.h
          DefaultAcceleratorTable.h KeyBindingEdit.h
)
