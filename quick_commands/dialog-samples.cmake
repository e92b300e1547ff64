# Sample content of the key customisation dialog in both modes, for pictures of it.
pelorn_add(UI
  SAMPLES KeyCustomizeDlgSamples.cpp
)
