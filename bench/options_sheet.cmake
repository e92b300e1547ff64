# The options sheet opened by Configure and closed with OK, beside a plain Qt dialog with the
# same tabs and controls.
if(TARGET pelorn-ui)
  pelorn_add_bench(bench_options_sheet SOURCES OptionsSheetBench.cpp LIBS pelorn-ui)
endif()
