pelorn_add(CORE
  SOURCES CommandTable.cpp CommandRows.h CommandNames.cpp DefaultCommandStrings.cpp KeyNames.cpp
          KeyCombination.cpp ViewOnlyKeys.cpp ActionText.cpp RegisteredMessages.cpp
  HEADERS CommandTable.h CommandNames.h KeyNames.h KeyCombination.h ViewOnlyKeys.h
          ActionText.h RegisteredMessages.h
)
