# Desktop integration: the autostart entry, program names from desktop entries, the master
# password's verifier and the wiping of secrets.
pelorn_add(CORE
  SOURCES AutostartEntry.cpp ProgramDisplayName.cpp MasterPasswordStore.cpp SecretText.cpp
  HEADERS AutostartEntry.h ProgramDisplayName.h MasterPasswordStore.h SecretText.h
)
