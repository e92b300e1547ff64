/*
 * Keeps two paths per product, the session folder and the host program, as text values under the
 * product's registry key, and moves the session folder's contents when that path changes. An empty
 * text stands for "not set" throughout, which is what triggers the fallbacks to the default folder
 * or to the machine's hive. ChangeSessionPath makes its checks first, then moves entry by entry
 * and records the new path last, so a failure on the way can still be answered by moving the
 * entries back.
 */
#include <pelorn/platform/ProductPlaces.h>

#include <filesystem>
#include <utility>
#include <vector>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/XdgBaseDirectories.h>

namespace fs = std::filesystem;

namespace {

constexpr char16_t kSessionPathValue[] = u"SessionPath";
constexpr char16_t kProgramPathValue[] = u"ProgramPath";

// The product's key, "Software\Quintaro\<product>\8".
std::u16string ProductKey(const std::u16string& product) {
  return u"Software\\Quintaro\\" + product + u"\\8";
}

// The key is opened without creating it. A missing key, a missing value and an empty value all
// come back as empty text.
std::u16string ReadProductText(HKEY hive, const std::u16string& product, const char16_t* name) {
  CRegistry reg;
  if (!reg.Open(hive, ProductKey(product), 0, KEY_READ)) return {};
  return reg.GetValue(name, u"");
}

// Writes go to the user's hive alone, since CRegistry refuses write access to HKEY_LOCAL_MACHINE;
// the 1 creates a missing key.
int WriteProductText(const std::u16string& product, const char16_t* name, const std::u16string& value) {
  CRegistry reg;
  return reg.Open(HKEY_CURRENT_USER, ProductKey(product), 1, KEY_ALL_ACCESS) &&
         reg.SetValue(name, value);
}

// Gives a folder one spelling so that paths can be compared as text: "/data//x/../s/" becomes
// "/data/s". Links are not resolved, and a blank or relative path gives empty text.
std::u16string CleanFolder(std::u16string folder) {
  folder = pelorn::Trim(folder);
  while (folder.size() > 1 && folder.back() == u'/') folder.pop_back();
  if (folder.empty() || folder.front() != u'/') return {};
  return pelorn::FromUtf8(fs::path(pelorn::ToUtf8(folder)).lexically_normal().string());
}

// The character after the prefix must be a slash, so "/a/bc" is not inside "/a/b". The root
// already ends in its slash and needs its own case.
bool IsInside(const std::u16string& path, const std::u16string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         (path[folder.size()] == u'/' || folder == u"/");
}

// Moves one folder entry, copying when the two folders are on different file systems.
bool MoveEntry(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  if (ec != std::errc::cross_device_link) return false;
  // Links are copied as links, not as the files they point to. The source is removed only after
  // the whole copy succeeded.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (ec) {
    fs::remove_all(to, ec);
    return false;
  }
  fs::remove_all(from, ec);
  return true;
}

void LogMoveFailure(const std::u16string& from, const std::u16string& to, const char16_t* why) {
  __WriteInfoAppLog(1, u"Session folder: cannot move %s to %s: %s", from, to, std::u16string(why));
}

}  // namespace

int ZrGetUserDataPath(std::u16string& out) {
  out = pelorn::FromUtf8(pelorn::XdgHomeFolder(pelorn::XdgHome::Config));
  return out.empty() ? 0 : 1;
}

void AfxGetDefaultSessionPath(std::u16string& out, const std::u16string& product) {
  if (!ZrGetUserDataPath(out)) return;
  out += u"/" + product + u"/Sessions";
}

void AfxGetSessionPath(std::u16string& out, const std::u16string& product) {
  out = ReadProductText(HKEY_CURRENT_USER, product, kSessionPathValue);
  if (out.empty()) AfxGetDefaultSessionPath(out, product);
}

int ChangeSessionPath(const std::u16string& newFolder, const std::u16string& product,
                      void* /*ownerWindow*/) {
  const std::u16string target = CleanFolder(newFolder);
  if (target.empty()) {
    LogMoveFailure(u"", newFolder, u"not an absolute folder path");
    return 0;
  }
  std::u16string current;
  AfxGetSessionPath(current, product);
  current = CleanFolder(current);
  if (current == target) return WriteProductText(product, kSessionPathValue, target);
  if (IsInside(target, current)) {
    LogMoveFailure(current, target, u"the new folder lies inside the old one");
    return 0;
  }
  if (!EnsureFolderExistRecursive(target)) {
    LogMoveFailure(current, target, u"the new folder cannot be created");
    return 0;
  }
  const fs::path from = pelorn::ToUtf8(current), to = pelorn::ToUtf8(target);
  std::vector<fs::path> names;
  std::error_code ec;
  if (DoesFolderExist(current)) {
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
      names.push_back(it->path().filename());
      // A rename could replace a file of the same name, so all names are checked before the first
      // move. symlink_status also notices a link whose target is gone.
      if (fs::exists(fs::symlink_status(to / names.back()))) {
        LogMoveFailure(current, target, u"a file of that name is already in the new folder");
        return 0;
      }
    }
    if (ec) {
      LogMoveFailure(current, target, u"the old folder cannot be read");
      return 0;
    }
  }
  // Only entries that really moved are listed, so a rollback touches nothing else.
  std::vector<fs::path> moved;
  auto rollBack = [&] {
    for (const auto& name : moved) MoveEntry(to / name, from / name);
  };
  for (const auto& name : names) {
    if (!MoveEntry(from / name, to / name)) {
      rollBack();
      LogMoveFailure(current, target, u"an entry could not be moved");
      return 0;
    }
    moved.push_back(name);
  }
  if (!WriteProductText(product, kSessionPathValue, target)) {
    rollBack();
    LogMoveFailure(current, target, u"the new folder cannot be recorded");
    return 0;
  }
  fs::remove(from, ec);  // the old folder, now empty
  return 1;
}

// The user's own value wins over the machine-wide one.
int GetProductPath(const std::u16string& product, std::u16string& out) {
  out = ReadProductText(HKEY_CURRENT_USER, product, kProgramPathValue);
  if (out.empty()) out = ReadProductText(HKEY_LOCAL_MACHINE, product, kProgramPathValue);
  return out.empty() ? 0 : 1;
}

int SetProductPath(const std::u16string& product, const std::u16string& path) {
  return WriteProductText(product, kProgramPathValue, path);
}
