# Ini files: the pure text format, the file classes and the file store beneath them.
pelorn_add(CORE
  SOURCES FileStore.cpp UpdateFile.cpp TextDecoding.cpp IniDocument.cpp IniFile.cpp IniLines.cpp OwnWrites.cpp OwnWrites.h ScanText.h
          FileStoreTestHooks.h
  HEADERS FileStore.h UpdateFile.h TextDecoding.h IniDocument.h IniFile.h IniFileUpdate.h IniLines.h
)
