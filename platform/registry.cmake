# The registry: the export-text format and the two text hives.
pelorn_add(CORE
  SOURCES RegistryText.cpp Registry.cpp RegistryTestHooks.h FoldedNameIndex.h
  HEADERS RegistryText.h Registry.h
)
