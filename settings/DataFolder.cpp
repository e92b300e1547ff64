// The data folder and the standard locations inside it.
#include <pelorn/settings/DataFolder.h>

#include <vector>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/PrivateTempFolder.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/SettingsFolderChoice.h>
#include <pelorn/platform/Text.h>

#include "DefaultFolderText.h"
#include "SettingsTestHooks.h"

namespace {

constexpr char16_t kProduct[] = u"Pelorn";

// The three process-wide buffers. Each is filled once and never changed afterwards, so the
// pointers handed out stay valid for the life of the process.
std::u16string g_dataFolder;
std::u16string g_defaultLogFolder;
std::u16string g_defaultScriptFolder;
std::u16string g_fallbackDataFolder;

// The private stand-in for the data folder, made once: where settings go for the rest of the
// process when the data folder must not be used.
const std::u16string& FallbackDataFolder() {
  if (g_fallbackDataFolder.empty()) {
    g_fallbackDataFolder = pelorn::PrivateTempFolder() + u"/" + kProduct;
    EnsureFolderExistRecursive(g_fallbackDataFolder);
  }
  return g_fallbackDataFolder;
}

// A folder below the data folder that the library writes: checked, and made when missing if
// `create` (a reader that wants only its path leaves the disk as it is).
std::u16string UsableSubFolder(const char16_t* name, bool create = true) {
  const std::u16string folder = csFmt(u"%s/%s", AfxGetDataFolderPath(), name);
  const std::u16string used = pelorn::SafeSettingsFolderOr(folder, [name] {
    std::u16string fallback = FallbackDataFolder() + u"/" + name;
    EnsureFolderExist(fallback);
    return fallback;
  });
  if (create) EnsureFolderExist(used);
  return used;
}

const char16_t* SubFolderOfDataFolder(std::u16string& buffer, const char16_t* name, bool create) {
  if (buffer.empty()) {
    buffer = UsableSubFolder(name, create);
  } else if (create) {
    EnsureFolderExist(buffer);
  }
  return buffer.c_str();
}

// A name becomes one file name inside its folder: a "/" (or NUL) in it must not lead the path
// out of the folder, so it is replaced by "_".
std::u16string NameInFolder(const char16_t* name) {
  std::u16string safe(name);
  for (char16_t& c : safe) {
    if (c == u'/' || c == u'\0') c = u'_';
  }
  return safe;
}

void FolderOrFile(std::u16string& out, const char16_t* folderName, const char16_t* name,
                  const char16_t* extension) {
  out = UsableSubFolder(folderName);
  if (name) out += u"/" + NameInFolder(name) + extension;
}

}  // namespace

const char16_t* AfxGetDataFolderPath() {
  if (!g_dataFolder.empty()) return g_dataFolder.c_str();
  std::u16string base;
  if (!ZrGetUserDataPath(base) || base.empty()) base = pelorn::PrivateTempFolder();
  std::u16string folder = base + u"/" + kProduct;
  EnsureFolderExistRecursive(folder);
  g_dataFolder = pelorn::SafeSettingsFolderOr(folder, FallbackDataFolder);
  return g_dataFolder.c_str();
}

const char16_t* AfxGetDefaultLogFolderPath() {
  return SubFolderOfDataFolder(g_defaultLogFolder, u"Logs", true);
}

const char16_t* AfxGetDefaultScriptFolderPath() {
  return SubFolderOfDataFolder(g_defaultScriptFolder, u"Scripts", true);
}

const char16_t* pelorn::DefaultLogFolderText() {
  return SubFolderOfDataFolder(g_defaultLogFolder, u"Logs", false);
}

const char16_t* pelorn::DefaultScriptFolderText() {
  return SubFolderOfDataFolder(g_defaultScriptFolder, u"Scripts", false);
}

void AfxGetColorSchemePath(std::u16string& out, const char16_t* name) {
  FolderOrFile(out, u"ColorScheme Files", name, u".scs");
}

void AfxGetQuickButtonPath(std::u16string& out, const char16_t* name) {
  FolderOrFile(out, u"QuickButton Files", name, u".qbl");
}

void AfxGetCustomKeyMapFilePath(std::u16string& out) {
  out = csFmt(u"%s/CustomKeyMap.ckm", AfxGetDataFolderPath());
}

void AfxGetAliasFilePath(std::u16string& out) {
  out = csFmt(u"%s/alias.ini", AfxGetDataFolderPath());
}

void AfxGetProfileFolderPath(std::u16string& out) {
  AfxGetDataFolderPath();  // the default session folder lies inside it
  AfxGetSessionPath(out, kProduct);
  if (!DoesFolderExist(out)) EnsureFolderExist(out);
}

int AfxGetProfilePath(const std::u16string& name, std::u16string& out) {
  AfxGetProfileFolderPath(out);
  std::u16string file = name;
  if (!pelorn::EndsWithNoCase(file, u".pln")) file += u".pln";
  AppendPath(out, file);
  return DoesFileExist(out);
}

void AfxOpenHtmlHelp(const std::u16string& section, const std::u16string& topic) {
  ZrOpenHelpFile(kProduct, section, topic);
}

void ExecutePelorn(const std::u16string& arguments) {
  std::u16string program;
  if (!GetProductPath(kProduct, program)) return;
  std::vector<std::u16string> argv;
  if (!pelorn::SplitCommandLine(arguments, argv)) {
    __WriteInfoAppLog(1, u"Not starting %s: unbalanced quotes in its arguments", program);
    return;
  }
  argv.insert(argv.begin(), program);
  pelorn::StartProgram(argv);
}

void pelorn::ForgetDataFolderForTesting() {
  g_dataFolder.clear();
  g_defaultLogFolder.clear();
  g_defaultScriptFolder.clear();
  g_fallbackDataFolder.clear();
}
