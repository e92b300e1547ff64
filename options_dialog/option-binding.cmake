# The binding of page controls to option keys (type, range and default from the option table).
pelorn_add(UI
  SOURCES OptionExchange.cpp
  HEADERS OptionExchange.h
)
