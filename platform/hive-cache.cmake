# Parsed hive files kept for reading while the files stay unchanged; the file stamps that
# tell whether a settings file is unchanged (shared with the ignore list's cache).
pelorn_add(CORE SOURCES HiveCache.cpp HiveCache.h FileStamp.cpp FileStamp.h)
