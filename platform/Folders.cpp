/*
 * Tests, creates, copies and lists folders through POSIX calls and std::filesystem, and edits
 * paths held as UTF-16 text, which Native turns into UTF-8 for those calls. The path helpers work
 * on text alone, apart from reading environment variables. AfxGetValidFolderPath joins the two
 * halves: it expands variables, makes the result absolute, normalises it, then looks for the
 * folder or creates it. Failed tests and creations come back as a plain 0 without the cause, and
 * no state is kept between calls.
 */
#include <pelorn/platform/Folders.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <pelorn/platform/Text.h>

namespace fs = std::filesystem;

namespace {

std::string Native(const std::u16string& path) { return pelorn::ToUtf8(path); }

// stat follows symbolic links, so a link to a folder counts as a folder; a path that cannot be
// examined counts as none.
bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The size test keeps the root: "///" ends as "/", not as an empty text.
std::u16string WithoutTrailingSlashes(std::u16string path) {
  while (path.size() > 1 && path.back() == u'/') path.pop_back();
  return path;
}

// Text of a path after lexical normalisation ("a/./b/../c" -> "a/c"), no trailing "/".
std::u16string Normalised(const std::u16string& path) {
  if (path.empty()) return path;
  // Works on the text alone, so "link/.." collapses even where link is a symbolic link to
  // somewhere else.
  std::u16string out = pelorn::FromUtf8(fs::path(Native(path)).lexically_normal().string());
  return WithoutTrailingSlashes(out);
}

// `found` tells a variable set to nothing from one that is not set, since both return an empty
// text.
std::u16string EnvValue(const std::u16string& name, bool& found) {
  const char* v = std::getenv(Native(name).c_str());
  found = v != nullptr;
  return v ? pelorn::FromUtf8(v) : std::u16string();
}

bool IsNameChar(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

}  // namespace

int EnsureFolderExist(const std::u16string& folder) {
  if (folder.empty()) return 0;
  const std::string path = Native(WithoutTrailingSlashes(folder));
  // Creating first and looking afterwards means a folder made by another process in the meantime
  // still counts as success.
  if (mkdir(path.c_str(), 0700) == 0) return 1;
  return IsFolder(path) ? 1 : 0;
}

int EnsureFolderExistRecursive(const std::u16string& folder) {
  if (folder.empty()) return 0;
  const std::u16string path = WithoutTrailingSlashes(folder);
  if (DoesFolderExist(path)) return 1;
  size_t slash = path.rfind(u'/');
  // The parent's result is ignored because the last EnsureFolderExist decides. With nothing
  // present, "/a/b/c" recurses into "/a/b" and then "/a", whose slash at 0 ends the recursion.
  if (slash != std::u16string::npos && slash > 0) EnsureFolderExistRecursive(path.substr(0, slash));
  return EnsureFolderExist(path);
}

int DoesFileExist(const std::u16string& path) {
  struct stat st;
  return !path.empty() && stat(Native(path).c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

int DoesFolderExist(const std::u16string& path) {
  return !path.empty() && IsFolder(Native(path)) ? 1 : 0;
}

int CreateEmptyFile(const std::u16string& path) {
  if (path.empty()) return 0;
  // Never waits on a FIFO of that name.
  int fd = open(Native(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return 0;
  close(fd);
  // open can also succeed on something that is no regular file, such as a device, so the kind is
  // checked.
  return DoesFileExist(path);
}

int CopyFolder(const std::u16string& source, const std::u16string& target) {
  if (!DoesFolderExist(source) || !DoesFolderExist(target)) return 0;
  std::error_code ec;
  // A target inside the source (or the source itself) would be copied into itself again and
  // again until the paths grow too long.
  const fs::path from = fs::canonical(Native(source), ec);
  // A successful second call would clear the error of the first, so it runs only when the first
  // one worked.
  const fs::path to = ec ? fs::path() : fs::canonical(Native(target), ec);
  if (ec) return 0;
  // Compares whole path components after links are resolved: source "/a/b" is refused for target
  // "/a/b/c" but allowed for "/a/bc".
  const auto mismatch = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
  if (mismatch.first == from.end()) return 0;
  fs::copy(Native(source), Native(target),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing |
               fs::copy_options::copy_symlinks,
           ec);
  return ec ? 0 : 1;
}

int EnumFile(const std::u16string& folder, const std::u16string& extension,
             EnumFileCallback callback, void* context) {
  std::error_code ec;
  // Names are collected before any callback runs, so a callback that adds or removes files cannot
  // disturb the directory walk.
  std::vector<std::u16string> names;
  for (fs::directory_iterator it(Native(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::u16string name = pelorn::FromUtf8(it->path().filename().string());
    if (name.front() == u'.') continue;
    if (!extension.empty()) {
      // Only the part after the last dot counts: "a.tar.gz" matches "gz" but not "tar.gz".
      size_t dot = name.rfind(u'.');
      if (dot == std::u16string::npos || name.compare(dot + 1, std::u16string::npos, extension) != 0)
        continue;
    }
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  int count = 0;
  for (const auto& name : names) {
    // Counted before the call, so the file at which the callback stops is included.
    ++count;
    if (!callback || callback(name, context) == 0) break;
  }
  return count;
}

void AppendPath(std::u16string& path, const std::u16string& name) {
  size_t skip = 0;
  while (skip < name.size() && name[skip] == u'/') ++skip;
  if (path.empty()) {
    // Taken whole, leading slashes included, so an absolute name stays absolute.
    path = name;
    return;
  }
  if (skip == name.size() && name.empty()) return;
  while (path.size() > 1 && path.back() == u'/') path.pop_back();
  if (path.back() != u'/') path += u'/';
  path.append(name, skip, std::u16string::npos);
}

void AfxConvertPath(std::u16string& path, const std::u16string& base, int toAbsolute) {
  if (base.empty()) return;
  const std::u16string root = Normalised(base);
  if (toAbsolute) {
    if (!path.empty() && path.front() == u'/') return;
    std::u16string joined = root;
    if (!path.empty()) AppendPath(joined, path);
    path = Normalised(joined);
    return;
  }
  if (path.empty() || path.front() != u'/') return;
  const std::u16string full = Normalised(path);
  if (full == root) {
    path.assign(1, u'.');
  } else if (root == u"/") {
    // "/" is its own separator, so the test below would fail here: in "/etc" the character after
    // the root is "e".
    path = full.substr(1);
  } else if (full.size() > root.size() && full.compare(0, root.size(), root) == 0 &&
             full[root.size()] == u'/') {
    // With root "/a/b", "/a/b/c" becomes "c", while "/a/bc" has no "/" after the root and stays as
    // it was.
    path = full.substr(root.size() + 1);
  }
}

// Scans `path` once and builds `out`, so text that came from a variable is not expanded again.
void ChangePathWithEnv(std::u16string& path) {
  std::u16string out;
  size_t i = 0;
  if (path == u"~" || path.rfind(u"~/", 0) == 0) {
    bool found = false;
    std::u16string home = EnvValue(u"HOME", found);
    if (found) {
      out = home;
      i = 1;
    }
  }
  while (i < path.size()) {
    char16_t c = path[i];
    size_t nameStart = 0, nameEnd = 0, after = 0;
    if (c == u'$' && i + 1 < path.size() && path[i + 1] == u'{') {
      size_t close = path.find(u'}', i + 2);
      if (close != std::u16string::npos) nameStart = i + 2, nameEnd = close, after = close + 1;
    } else if (c == u'$') {
      size_t e = i + 1;
      while (e < path.size() && IsNameChar(path[e])) ++e;
      if (e > i + 1) nameStart = i + 1, nameEnd = e, after = e;
    } else if (c == u'%') {
      size_t close = path.find(u'%', i + 1);
      if (close != std::u16string::npos && close > i + 1) nameStart = i + 1, nameEnd = close, after = close + 1;
    }
    bool found = false;
    std::u16string value;
    // `after` stays 0 unless a complete reference was found; for "$HOME/x" the name is [1, 5) and
    // `after` is 5.
    if (after) value = EnvValue(path.substr(nameStart, nameEnd - nameStart), found);
    if (found) {
      out += value;
      i = after;
    } else {
      // Only the current character is copied, so a later reference still gets its chance: with FOO
      // unset, "%FOO%BAR%" goes on to try BAR.
      out += c;
      ++i;
    }
  }
  path = out;
}

int AfxGetValidFolderPath(std::u16string& path, int create) {
  std::u16string text = pelorn::Trim(path);
  if (text.empty()) return 0;
  ChangePathWithEnv(text);
  if (text.front() != u'/') {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) return 0;
    AfxConvertPath(text, pelorn::FromUtf8(cwd.string()), 1);
  }
  text = Normalised(text);
  // From here on the caller sees the normalised text even when the result is 0; earlier failures
  // leave `path` untouched.
  path = text;
  if (DoesFolderExist(text)) return 1;
  struct stat st;
  if (stat(Native(text).c_str(), &st) == 0) return 0;  // exists, but no folder
  return create ? EnsureFolderExistRecursive(text) : 0;
}

int IsValidFileName(const std::u16string& name) {
  if (name.empty() || name == u"." || name == u"..") return 0;
  if (name.find(u'/') != std::u16string::npos || name.find(u'\0') != std::u16string::npos) return 0;
  // The limit is in bytes, not characters: 128 two-byte letters make 256 and fail.
  return pelorn::ToUtf8(name).size() <= 255 ? 1 : 0;
}

void ZrSmartFileRename(std::u16string& name) {
  for (char16_t& c : name)
    if (c == u'/' || c < 0x20 || c == 0x7F) c = u'_';
  // Keeps the length but at least one character: "" becomes "_" and ".." becomes "__".
  if (name.empty() || name == u"." || name == u"..") name = std::u16string(std::max<size_t>(name.size(), 1), u'_');
  // Keep at most 255 bytes, cut at a character boundary.
  while (pelorn::ToUtf8(name).size() > 255) {
    name.pop_back();
    // Removing a low surrogate leaves its high half last, so that goes too.
    if (!name.empty() && name.back() >= 0xD800 && name.back() <= 0xDBFF) name.pop_back();
  }
}
