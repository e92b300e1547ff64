# The options sheet opened by Configure and closed with OK, beside plain Qt dialogs with the
# same tabs and controls.
if(TARGET pelorn-ui)
  pelorn_add_bench(bench_options_sheet SOURCES OptionsSheetBench.cpp WindowReplica.cpp LIBS pelorn-ui)
endif()
