pelorn_add(CORE
  SOURCES ColorText.cpp ColorKeys.cpp BuiltinSchemes.cpp ColorRecord.cpp TermColors.cpp
          SchemeName.cpp SchemeFiles.cpp SchemeFiles.h SchemeExportFile.cpp SchemeImportPrompt.cpp
          TermColorList.cpp SchemeImportLimit.cpp
  HEADERS SchemeName.h ColorText.h ColorKeys.h BuiltinSchemes.h ColorRecord.h TermColors.h
          SchemeExportFile.h SchemeImportPrompt.h TermColorList.h SchemeImportLimit.h
)
