/*
 * Finds the desktop entry that starts a given program and returns its localised name.
 * ProgramDisplayName resolves the program to a real file, then walks the applications folders in
 * order of precedence and lets NameIfStarts compare each entry's program, resolved the same way.
 * The first match with a name ends the search; without one the base name is returned. GLib is
 * reached through PELORN_GLIB, so a call here may throw ServiceUnavailable.
 */
#include <pelorn/platform/ProgramDisplayName.h>

#include <dirent.h>
#include <glib.h>

#include <pelorn/platform/LazySymbol.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/XdgBaseDirectories.h>

namespace pelorn {
namespace {
// The file a path or a command name stands for, with links resolved; empty when none.
std::string ResolvedProgram(const std::string& program) {
  // Empty stands for "no such program", so callers must not take two empty results for a match;
  // ProgramDisplayName searches only with a non-empty target.
  if (program.empty()) return {};
  std::string path = program;
  // Only a bare name such as "nvim" is looked up in PATH; text with a slash is taken as a path.
  if (program.find('/') == std::string::npos) {
    char* found = PELORN_GLIB(g_find_program_in_path)(program.c_str());
    if (!found) return {};
    path = found;
    PELORN_GLIB(g_free)(found);
  }
  char buffer[PATH_MAX];
  return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

std::vector<std::string> ApplicationFolders() {
  std::vector<std::string> folders;
  if (std::string home = XdgHomeFolder(XdgHome::Data); !home.empty()) folders.push_back(home + "/applications");
  for (const std::string& dir : XdgSearchFolders(XdgDirs::Data)) folders.push_back(dir + "/applications");
  return folders;
}

// The program an Exec line starts (its first argument), or "".
std::string ExecProgram(GKeyFile* file) {
  // The text is split by shell quoting rules, so "/opt/My App/run" in quotes stays one argument.
  // With "env A=1 tool" the result is "env".
  std::unique_ptr<char, decltype(&g_free)> exec(
      PELORN_GLIB(g_key_file_get_string)(file, G_KEY_FILE_DESKTOP_GROUP,
          G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr), PELORN_GLIB(g_free));
  if (!exec) return {};
  int argc = 0;
  char** argv = nullptr;
  if (!PELORN_GLIB(g_shell_parse_argv)(exec.get(), &argc, &argv, nullptr)) return {};
  std::string program = argc > 0 ? argv[0] : "";
  PELORN_GLIB(g_strfreev)(argv);
  return program;
}

// The Name of entry `path` when it starts `target`.
bool NameIfStarts(const std::string& path, const std::string& target, std::u16string& name) {
  std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> file(PELORN_GLIB(g_key_file_new)(),
      PELORN_GLIB(g_key_file_free));
  if (!PELORN_GLIB(g_key_file_load_from_file)(file.get(), path.c_str(), G_KEY_FILE_NONE,
      nullptr)) return false;
  std::unique_ptr<char, decltype(&g_free)> tryExec(
      PELORN_GLIB(g_key_file_get_string)(file.get(), G_KEY_FILE_DESKTOP_GROUP,
          G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, nullptr),
      PELORN_GLIB(g_free));
  // TryExec can still identify the program when Exec starts it through a wrapper.
  const bool starts = ResolvedProgram(ExecProgram(file.get())) == target ||
                      (tryExec && ResolvedProgram(tryExec.get()) == target);
  if (!starts) return false;
  std::unique_ptr<char, decltype(&g_free)> text(
      PELORN_GLIB(g_key_file_get_locale_string)(file.get(), G_KEY_FILE_DESKTOP_GROUP,
          G_KEY_FILE_DESKTOP_KEY_NAME, nullptr,
                                   nullptr),
      PELORN_GLIB(g_free));
  // An entry without a usable name counts as no match, so the search goes on to the next one.
  if (!text || !*text) return false;
  name = FromUtf8(text.get());
  return true;
}
}  // namespace

std::u16string ProgramBaseName(const std::u16string& programPath) {
  const size_t slash = programPath.find_last_of(u'/');
  return slash == std::u16string::npos ? programPath : programPath.substr(slash + 1);
}

std::u16string ProgramDisplayName(const std::u16string& programPath) {
  const std::string target = ResolvedProgram(ToUtf8(programPath));
  if (!target.empty()) {
    for (const std::string& folder : ApplicationFolders()) {
      DIR* dir = opendir(folder.c_str());
      if (!dir) continue;
      std::vector<std::string> entries;
      while (dirent* entry = readdir(dir)) {
        const std::string file = entry->d_name;
        // The suffix has 8 characters; a file called just ".desktop" is left out.
        if (file.size() > 8 && file.compare(file.size() - 8, 8, ".desktop") == 0) entries.push_back(file);
      }
      closedir(dir);
      // readdir promises no order, and the first match wins.
      std::sort(entries.begin(), entries.end());  // the same answer on every run
      std::u16string name;
      for (const std::string& file : entries) {
        if (NameIfStarts(folder + "/" + file, target, name)) return name;
      }
    }
  }
  return ProgramBaseName(programPath);
}
}  // namespace pelorn
