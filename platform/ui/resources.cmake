# The resource module's widget half: dialog templates and their builder, icons and images,
# and the framework's own strings.
pelorn_add(UI
  SOURCES DialogTemplate.cpp TemplateBuilder.cpp ResourceImages.cpp FrameworkStrings.cpp
  HEADERS DialogTemplate.h TemplateBuilder.h ResourceImages.h FrameworkStrings.h
)
