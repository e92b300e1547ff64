# Colour scheme files of other terminals: one target per reader (the same driver, built for
# each format).
foreach(format ITermColors JsonScheme Konsole XResources Base16)
  string(TOLOWER ${format} lower)
  pelorn_add_fuzz(scheme_${lower} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ForeignSchemeFuzz.cpp)
  target_compile_definitions(fuzz_scheme_${lower} PRIVATE FUZZ_SCHEME_FORMAT=${format})
endforeach()
