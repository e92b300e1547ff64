pelorn_add(CORE
  SOURCES DataFolder.cpp PrivateTempFolder.cpp GlobalOption.cpp OptionTable.cpp UrlPrefixes.cpp
  HEADERS DataFolder.h GlobalOption.h GlobalOptionListener.h OptionTable.h UrlPrefixes.h
)
