pelorn_add(CORE
  SOURCES FixedFontRules.cpp FixedFontInfoArray.cpp
  HEADERS FixedFontRules.h FixedFontInfo.h FixedFontInfoArray.h
)
