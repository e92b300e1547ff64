# The file manager's records, shared-memory handoff, list model, cell texts, file types and
# ignore list (no widgets).
pelorn_add(CORE
  SOURCES FileItem.cpp NaturalOrder.cpp FileListText.cpp FileTypes.cpp IgnoreList.cpp
          FileListModel.cpp NameFilter.cpp
  HEADERS FileItem.h NaturalOrder.h FileListText.h FileTypes.h IgnoreList.h FileListModel.h
          NameFilter.h
)
