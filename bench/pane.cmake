# The file manager pane opening a local folder of 100,000 files through the local host, beside
# QFileSystemModel in a QTreeView (both up to their first complete frame).
if(TARGET pelorn-ui)
  pelorn_add_bench(bench_pane SOURCES PaneBench.cpp LIBS pelorn-ui pelorn_local_host)
endif()
