pelorn_add(CORE
  SOURCES Text.cpp ResourceModule.cpp
  HEADERS Export.h Text.h Accel.h ResourceModule.h
)
