# Accelerator tables: handles made from entries or from accelerator table resources.
pelorn_add(CORE
  SOURCES AcceleratorTable.cpp
  HEADERS AcceleratorTable.h
)
