/*
 * Finds per-user folders and system search lists from environment variables, using one table row
 * per kind that names the variable and its fallback. A lookup walks its table to the row of the
 * wanted kind, filters the value through AbsoluteOrEmpty, and turns to the fallback when nothing
 * absolute is left. The overloads without an environment argument run the same code over getenv.
 */
#include <pelorn/platform/XdgBaseDirectories.h>

#include <cstdlib>
#include <string_view>

namespace pelorn {
namespace {

struct HomeRule {
  XdgHome kind;
  const char* variable;
  const char* belowHome;  // the default below $HOME; null: no default
};

constexpr HomeRule kHomes[] = {
    {XdgHome::Config, "XDG_CONFIG_HOME", "/.config"},
    {XdgHome::Data, "XDG_DATA_HOME", "/.local/share"},
    {XdgHome::State, "XDG_STATE_HOME", "/.local/state"},
    {XdgHome::Cache, "XDG_CACHE_HOME", "/.cache"},
    {XdgHome::Runtime, "XDG_RUNTIME_DIR", nullptr},
};

struct DirsRule {
  XdgDirs kind;
  const char* variable;
  const char* defaults;
};

constexpr DirsRule kDirs[] = {
    {XdgDirs::Config, "XDG_CONFIG_DIRS", "/etc/xdg"},
    {XdgDirs::Data, "XDG_DATA_DIRS", "/usr/local/share:/usr/share"},
};

// The path without trailing slashes, or empty when it is not absolute.
std::string AbsoluteOrEmpty(std::string_view path) {
  if (path.empty() || path.front() != '/') return {};
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return std::string(path);
}

// For "/a/:b::/c" the entries end at 3, 5, 6 and 9: "/a" and "/c" are kept, "b" and the empty
// entry are dropped. The last entry ends at the list's size, so start then passes that size and
// the loop stops.
std::vector<std::string> AbsoluteEntries(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string_view::npos) end = list.size();
    std::string entry = AbsoluteOrEmpty(list.substr(start, end - start));
    if (!entry.empty()) out.push_back(std::move(entry));
    start = end + 1;
  }
  return out;
}

const char* ProcessVariable(const char* name) { return std::getenv(name); }

}  // namespace

std::string AbsoluteHomeFolder(const EnvironmentLookup& environment) {
  const char* home = environment("HOME");
  return home ? AbsoluteOrEmpty(home) : std::string();
}

std::string XdgHomeFolder(XdgHome kind, const EnvironmentLookup& environment) {
  for (const HomeRule& rule : kHomes) {
    if (rule.kind != kind) continue;
    const char* value = environment(rule.variable);
    std::string folder = value ? AbsoluteOrEmpty(value) : std::string();
    // Runtime has a null belowHome; returning here keeps that null out of the string addition
    // below.
    if (!folder.empty() || !rule.belowHome) return folder;
    const std::string home = AbsoluteHomeFolder(environment);
    if (home.empty()) return {};
    // Every belowHome starts with a slash, so a home of "/" is dropped to give "/.config" and not
    // "//.config".
    return (home == "/" ? std::string() : home) + rule.belowHome;
  }
  return {};
}

std::vector<std::string> XdgSearchFolders(XdgDirs kind, const EnvironmentLookup& environment) {
  for (const DirsRule& rule : kDirs) {
    if (rule.kind != kind) continue;
    const char* value = environment(rule.variable);
    // An unset variable is read as an empty list, because a string_view must not be built from
    // null.
    std::vector<std::string> folders = AbsoluteEntries(value ? value : "");
    return folders.empty() ? AbsoluteEntries(rule.defaults) : folders;
  }
  return {};
}

std::string XdgHomeFolder(XdgHome kind) { return XdgHomeFolder(kind, ProcessVariable); }

std::vector<std::string> XdgSearchFolders(XdgDirs kind) { return XdgSearchFolders(kind, ProcessVariable); }

std::string AbsoluteHomeFolder() { return AbsoluteHomeFolder(ProcessVariable); }

}  // namespace pelorn
