# The XDG base directories, folders and paths, product places, the application log,
# messages, launching and the update-check setting.
pelorn_add(CORE
  SOURCES XdgBaseDirectories.cpp Folders.cpp FolderSafety.cpp SettingsFolderChoice.cpp PrivateTempFolder.cpp
          ProductPlaces.cpp AppLog.cpp MessageBox.cpp
          Launcher.cpp UpdateCheck.cpp
          ReplaceableHandler.h SettingsFolderTestHooks.h
  HEADERS XdgBaseDirectories.h Folders.h FolderSafety.h SettingsFolderChoice.h PrivateTempFolder.h
          ProductPlaces.h AppLog.h MessageBox.h Launcher.h
          UpdateCheck.h
)
# The help tree of an installed library lives under its data folder.
target_compile_definitions(pelorn PRIVATE PELORN_INSTALL_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}")
