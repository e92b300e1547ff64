#include <pelorn/platform/AutostartEntry.h>

#include <glib.h>

#include <pelorn/platform/LazySymbol.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/XdgBaseDirectories.h>

namespace pelorn {
namespace {
constexpr char kReserved[] = " \t\n\"'\\><~|&;$*?#()`";
constexpr char kEscapedInQuotes[] = "\"`$\\";

bool MakeFolder(const std::string& folder) {
  // Makes one level only, so the parent must already exist.
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}
}  // namespace

std::string QuoteDesktopExecArgument(const std::string& argument) {
  // An empty argument needs the quotes too, or it would vanish from the command line.
  const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
  std::string out;
  if (quote) out += '"';
  for (char c : argument) {
    // Doubled with or without quotes; "%" alone does not cause quoting.
    if (c == '%') {
      out += "%%";
      continue;
    }
    // The length 4 leaves out the string's terminator. For example, /opt/my $app becomes "/opt/my
    // \$app" here, and the key file then doubles that backslash.
    if (quote && std::char_traits<char>::find(kEscapedInQuotes, 4, c)) out += '\\';
    out += c;
  }
  if (quote) out += '"';
  return out;
}

std::string FormatAutostartEntry(const std::string& programPath) {
  std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> file(PELORN_GLIB(g_key_file_new)(),
      PELORN_GLIB(g_key_file_free));
  const char* group = G_KEY_FILE_DESKTOP_GROUP;
  PELORN_GLIB(g_key_file_set_string)(file.get(), group, G_KEY_FILE_DESKTOP_KEY_TYPE,
      G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
  PELORN_GLIB(g_key_file_set_string)(file.get(), group, G_KEY_FILE_DESKTOP_KEY_NAME, "Pelorn");
  // The key file escapes what the value holds (backslashes, line breaks) on top of the
  // argument quoting, as the desktop-entry rules ask.
  PELORN_GLIB(g_key_file_set_string)(file.get(), group, G_KEY_FILE_DESKTOP_KEY_EXEC,
                        QuoteDesktopExecArgument(programPath).c_str());
  PELORN_GLIB(g_key_file_set_boolean)(file.get(), group, G_KEY_FILE_DESKTOP_KEY_TERMINAL, FALSE);
  PELORN_GLIB(g_key_file_set_boolean)(file.get(), group, "X-GNOME-Autostart-enabled", TRUE);
  gsize length = 0;
  char* data = PELORN_GLIB(g_key_file_to_data)(file.get(), &length, nullptr);
  std::string text(data, length);
  PELORN_GLIB(g_free)(data);
  return text;
}

std::string AutostartEntryPath() {
  const std::string home = XdgHomeFolder(XdgHome::Config);
  return home.empty() ? std::string() : home + "/autostart/pelorn.desktop";
}

std::string RunningProgramPath() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink adds no terminator and cuts a long path silently, so a result that fills the buffer
  // may be incomplete and is dropped.
  return n > 0 && static_cast<size_t>(n) < sizeof buffer ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

bool WriteAutostartEntry(const std::string& programPath, std::string* why) {
  const auto Refuse = [why](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  const std::string home = XdgHomeFolder(XdgHome::Config);
  if (home.empty()) return Refuse("neither XDG_CONFIG_HOME nor HOME is an absolute path");
  if (programPath.empty()) return Refuse("the program's path is not known");
  // The entry's values are UTF-8: another path would be dropped from it without a word.
  if (!PELORN_GLIB(g_utf8_validate)(programPath.data(), static_cast<gssize>(programPath.size()), nullptr))
    return Refuse("the program's path is not UTF-8 text, which a desktop entry cannot hold");
  if (!MakeFolder(home) || !MakeFolder(home + "/autostart")) return Refuse("its folder cannot be made");
  if (!WriteFileAtomically(AutostartEntryPath(), FormatAutostartEntry(programPath), 0644)) {
    const std::string refusal = LinkWriteProblem(AutostartEntryPath());
    return Refuse(refusal.empty() ? "it cannot be written" : refusal);
  }
  return true;
}

bool RemoveAutostartEntry() {
  const std::string path = AutostartEntryPath();
  if (path.empty()) return true;
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}
}  // namespace pelorn
