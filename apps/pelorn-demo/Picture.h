#pragma once
// The demo window's pictures (README, `./run demo` without a display): sample content made
// in memory or in a temporary folder, and the window (or the options sheet over it) drawn
// into a PNG.
#include <memory>
#include <string>

class CQuickCommandList;

namespace pelorn::demo {

class DemoWindow;

// A small quick button set: commands of every kind.
std::unique_ptr<CQuickCommandList> MakeSampleQuickSet();
// A few folders and files of a home folder, at fixed times, under `root`.
void MakeSampleFolder(const std::string& root);
// Shows `window` and writes its picture, with the options sheet open over it when
// `withOptions`; false when the file could not be written.
bool RenderWindowPicture(DemoWindow& window, const std::string& path, bool withOptions);

}  // namespace pelorn::demo
