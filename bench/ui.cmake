# The list control filled with 10,000 rows and sorted by a comparison callback, beside Qt's
# QStandardItemModel filled and sorted the same way (both offscreen, no view painted).
if(TARGET pelorn-ui)
  pelorn_add_bench(bench_ui SOURCES ListCtrlBench.cpp LIBS pelorn-ui)
endif()
