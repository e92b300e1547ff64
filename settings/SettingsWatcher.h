#pragma once
// SettingsWatcher: tells the host when another program (pelornctl, another copy of the
// application) changes the settings it shows: the options file, the custom key map file, the
// quick button set folder or the colour scheme folder. Built on GIO's file monitors, which run
// in the thread's GLib main context: the host's event loop (Qt's on Linux) delivers the calls,
// on the thread that made the watcher; the library starts no thread and sets no timer.
//
// One call per change: a file replaced by an atomic rename, written in place and closed,
// created, or deleted. The library's own writes (any file this process wrote and nobody
// changed since) are not reported, nor the hidden temporary files of a writer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

enum class WatchedSettings { Options, KeyMap, QuickButtons, ColourSchemes };

class PELORN_API SettingsWatcher {
 public:
  // `changed` gets what changed; for a folder also the file's path.
  using Changed = std::function<void(WatchedSettings what, const std::string& path)>;
  explicit SettingsWatcher(Changed changed);
  ~SettingsWatcher();
  SettingsWatcher(const SettingsWatcher&) = delete;
  SettingsWatcher& operator=(const SettingsWatcher&) = delete;

  // The four places of the data folder. False when one could not be watched.
  bool WatchStandardPlaces();
  // One file (watched through its folder, so that a rename over it is seen), or the files of
  // a folder. False when the folder does not exist or cannot be watched.
  bool WatchFile(WatchedSettings what, const std::string& path);
  bool WatchFolder(WatchedSettings what, const std::string& folder);

 private:
  struct Watch;
  Changed m_changed;
  std::vector<std::unique_ptr<Watch>> m_watches;
};

}  // namespace pelorn
