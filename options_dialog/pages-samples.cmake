# Sample content of the General, Keyboard and mouse, Log and View pages, for pictures of them.
pelorn_add(UI
  SAMPLES OptionsPagesSamples.cpp
)
