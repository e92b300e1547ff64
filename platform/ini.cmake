# Ini files: the pure text format, the file classes and the file store beneath them.
pelorn_add(CORE
  SOURCES FileStore.cpp TextDecoding.cpp IniDocument.cpp IniFile.cpp ScanText.h
  HEADERS FileStore.h TextDecoding.h IniDocument.h IniFile.h
)
