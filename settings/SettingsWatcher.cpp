#include <pelorn/settings/SettingsWatcher.h>

#include <gio/gio.h>

#include <pelorn/platform/LazySymbol.h>

#include <pelorn/platform/OwnWrites.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/OptionTable.h>

namespace pelorn {

struct SettingsWatcher::Watch {
  SettingsWatcher* owner = nullptr;
  WatchedSettings what{};
  std::string folder;
  std::string name;  // the one file watched, or empty for every file of the folder
  GFileMonitor* monitor = nullptr;
  gulong handler = 0;

  ~Watch() {
    if (!monitor) return;
    PELORN_GLIB(g_signal_handler_disconnect)(monitor, handler);
    PELORN_GLIB(g_file_monitor_cancel)(monitor);
    PELORN_GLIB(g_object_unref)(monitor);
  }

  // Watches `folder` (left to the caller to release); false when it cannot be watched.
  bool Start(GFile* folder) {
    monitor = PELORN_GLIB(g_file_monitor_directory)(folder, G_FILE_MONITOR_WATCH_MOVES, nullptr,
                                                     nullptr);
    if (!monitor) return false;
    handler = PELORN_GLIB(g_signal_connect_data)(monitor, "changed", G_CALLBACK(OnChanged), this,
                                                 nullptr, GConnectFlags{});
    return true;
  }

  // The name the event leaves in the folder, when it is one this watch reports.
  std::string Concerned(GFile* file, GFile* other, GFileMonitorEvent event) const {
    GFile* result = nullptr;
    switch (event) {
      case G_FILE_MONITOR_EVENT_RENAMED: result = other; break;  // a rename over the file
      case G_FILE_MONITOR_EVENT_MOVED_IN:
      case G_FILE_MONITOR_EVENT_CHANGES_DONE_HINT:  // written in place and closed, or created
      case G_FILE_MONITOR_EVENT_DELETED:
      case G_FILE_MONITOR_EVENT_MOVED_OUT: result = file; break;
      default: return {};
    }
    if (!result) return {};
    char* base = PELORN_GLIB(g_file_get_basename)(result);
    std::string found = base ? base : "";
    PELORN_GLIB(g_free)(base);
    if (found.empty() || found[0] == '.') return {};  // a writer's temporary file, a lock file
    if (!name.empty() && found != name) return {};
    return found;
  }

  static void OnChanged(GFileMonitor*, GFile* file, GFile* other, GFileMonitorEvent event, gpointer data) {
    auto* watch = static_cast<Watch*>(data);
    const std::string found = watch->Concerned(file, other, event);
    if (found.empty()) return;
    const std::string path = watch->folder + "/" + found;
    if (IsOwnWrite(path)) return;
    if (watch->owner->m_changed) watch->owner->m_changed(watch->what, path);
  }
};

SettingsWatcher::SettingsWatcher(Changed changed) : m_changed(std::move(changed)) {}

SettingsWatcher::~SettingsWatcher() = default;

namespace {
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}
}  // namespace

bool SettingsWatcher::WatchFile(WatchedSettings what, const std::string& path) {
  const size_t slash = path.rfind('/');
  auto watch = std::make_unique<Watch>();
  watch->owner = this;
  watch->what = what;
  watch->folder = FolderOf(path);
  watch->name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (watch->name.empty()) return false;
  GFile* folder = PELORN_GLIB(g_file_new_for_path)(watch->folder.c_str());
  const bool started = watch->Start(folder);
  PELORN_GLIB(g_object_unref)(folder);
  if (!started) return false;
  m_watches.push_back(std::move(watch));
  return true;
}

bool SettingsWatcher::WatchFolder(WatchedSettings what, const std::string& folder) {
  auto watch = std::make_unique<Watch>();
  watch->owner = this;
  watch->what = what;
  watch->folder = folder;
  GFile* file = PELORN_GLIB(g_file_new_for_path)(folder.c_str());
  const bool isFolder = PELORN_GLIB(g_file_query_file_type)(file, G_FILE_QUERY_INFO_NONE,
      nullptr) == G_FILE_TYPE_DIRECTORY;
  const bool started = isFolder && watch->Start(file);
  PELORN_GLIB(g_object_unref)(file);
  if (!started) return false;
  m_watches.push_back(std::move(watch));
  return true;
}

bool SettingsWatcher::WatchStandardPlaces() {
  std::u16string keymap, quick, schemes;
  AfxGetCustomKeyMapFilePath(keymap);
  AfxGetQuickButtonPath(quick);
  AfxGetColorSchemePath(schemes);
  const std::string options = ToUtf8(std::u16string(AfxGetDataFolderPath()) + u"/" + kOptionsFileName);
  bool all = WatchFile(WatchedSettings::Options, options);
  all = WatchFile(WatchedSettings::KeyMap, ToUtf8(keymap)) && all;
  all = WatchFolder(WatchedSettings::QuickButtons, ToUtf8(quick)) && all;
  all = WatchFolder(WatchedSettings::ColourSchemes, ToUtf8(schemes)) && all;
  return all;
}

}  // namespace pelorn
