# The settings store: data folder and standard paths, the option record, its key table,
# load and save by groups, policy values and the migration of the older registry layout.
pelorn_add(CORE
  SOURCES DataFolder.cpp GlobalOption.cpp GlobalOptionLoadSave.cpp
          GlobalOptionV5Registry.cpp OptionTable.cpp LegacyValues.cpp PolicyValues.cpp
          UrlPrefixes.cpp IniMerge.cpp RegistryImport.cpp OptionsFileCheck.cpp SettingsWatcher.cpp
          IniMerge.h DefaultFolderText.h
          SettingsTestHooks.h
  HEADERS DataFolder.h GlobalOption.h GlobalOptionListener.h OptionList.h OptionTable.h LegacyValues.h
          PolicyValues.h UrlPrefixes.h RegistryImport.h OptionsFileCheck.h SettingsWatcher.h
)
