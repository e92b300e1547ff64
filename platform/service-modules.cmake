# The loading of the service modules: the seldom-used services' libraries, mapped on first use.
pelorn_add(CORE
  SOURCES ServiceModule.cpp LazySymbol.h ServiceModuleTestHooks.h
  HEADERS ServiceModule.h
)
