#pragma once
// Pictures of the file manager pane, served by the local host from a folder of sample files.
#include <string>

namespace pelorn::screenshot {
// The names of the pictures: "listing", "menu", "empty", "transfer".
bool IsPanePicture(const std::string& name);
// Renders the pane picture `name` to a PNG at `path`; false when it could not be written.
bool RenderPanePicture(const std::string& name, const std::string& path);
}  // namespace pelorn::screenshot
