# Parsed hive files kept for reading while the files stay unchanged.
pelorn_add(CORE SOURCES HiveCache.cpp HiveCache.h)
