# The registry of sample content by template number (for pictures and tests, not shipped).
pelorn_add(UI
  SAMPLES DialogSample.cpp DialogSample.h
)
