# The file manager pane opening a local folder through the local host, beside QFileSystemModel
# in a QTreeView (both up to their first complete frame); its filter beside a proxy model.
if(TARGET pelorn-ui)
  pelorn_add_bench(bench_pane SOURCES PaneBench.cpp LIBS pelorn-ui pelorn_local_host)
  # The peer program of `pelorn-demo --folder DIR --picture FILE`, timed as a whole process.
  add_executable(fsmodel_picture FileSystemModelPicture.cpp)
  target_link_libraries(fsmodel_picture PRIVATE Qt6::Widgets)
  pelorn_warnings(fsmodel_picture)
endif()
# A local folder read, and the listing model filled from it, beside readdir and fstatat.
pelorn_add_bench(bench_local_folder SOURCES LocalFolderBench.cpp LIBS pelorn)
