# Colour schemes of other terminals' formats: the readers (one file per format), the JSON and
# X resources writers, the import into the scheme list, and the contrast check.
pelorn_add(CORE
  SOURCES ForeignSchemes.cpp ForeignSchemeRules.h ITermColorsFormat.cpp JsonSchemeFormat.cpp
          KonsoleSchemeFormat.cpp Base16SchemeFormat.cpp XResourcesSchemeFormat.cpp
          ForeignSchemeImport.cpp SchemeContrast.cpp
  HEADERS ForeignSchemes.h ForeignSchemeImport.h SchemeContrast.h
)
