# The prompt service: message boxes and the file, folder and colour dialogs.
pelorn_add(UI
  SOURCES Prompts.cpp QtPrompts.cpp FileFilter.cpp detail/PromptRoute.h
  HEADERS Prompts.h FileFilter.h
)
