# The binding of page controls to option keys (type, range and default from the option table),
# and the page values of the option list that Configure copies and the pages exchange.
pelorn_add(UI
  SOURCES OptionExchange.cpp OptionBindings.cpp OptionBindings.h OptionBindingsOfPage.inc
  HEADERS OptionExchange.h
)
