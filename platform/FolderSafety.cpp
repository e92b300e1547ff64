/*
 * Decides from ownership and mode bits whether a folder, and the folders above it, are out of
 * other users' reach. The combined check walks the parents first and looks at the folder itself
 * only if they pass. Both stages share one test of who can write, which tolerates group write for
 * a private group. The first failing check ends the work and fills `problem`; on success `problem`
 * is left untouched.
 */
#include <pelorn/platform/FolderSafety.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <pelorn/platform/XdgBaseDirectories.h>

namespace pelorn {
namespace {

// Falls back to the number when the user database has no entry. Returning a string copies the name
// out of getpwuid's static storage, which a later call may overwrite.
std::string UserName(uid_t uid) {
  if (const passwd* pw = getpwuid(uid)) return pw->pw_name;
  return std::to_string(uid);
}

// The group of the user alone: named like the user and with no other members.
bool IsPrivateGroup(gid_t gid) {
  const group* gr = getgrgid(gid);
  if (!gr || UserName(geteuid()) != gr->gr_name) return false;
  return gr->gr_mem == nullptr || gr->gr_mem[0] == nullptr ||
         (gr->gr_mem[1] == nullptr && UserName(geteuid()) == gr->gr_mem[0]);
}

// The mask drops the file-type bits but keeps setuid, setgid and sticky: 040777 gives "0777".
std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// The path quoted for a shell command line the message suggests.
std::string Quoted(const std::string& path) {
  // A quote inside the path closes the string, adds an escaped quote and reopens it: a'b becomes
  // 'a'\''b'.
  std::string out = "'";
  for (char c : path) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

std::string NotWritableAdvice(const std::string& path, mode_t mode) {
  return path + " is writable by other users (mode " + ModeText(mode) + "); run: chmod go-w " +
         Quoted(path);
}

// Whether a user other than this one (and root) can write into a folder of this status.
bool OthersCanWrite(const struct stat& st) {
  return (st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(st.st_gid));
}

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  if (folder.empty() || folder == "/") return false;
  // The slash test keeps /home/alice from counting as inside /home/al.
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

bool AreParentsSafeForSettings(const std::string& path, std::string& problem) {
  const std::string folder = WithoutTrailingSlashes(path);
  const std::string home = WithoutTrailingSlashes(AbsoluteHomeFolder());
  const bool insideHome = IsInsideFolder(folder, home);
  std::string parent = folder;
  while (true) {
    const size_t slash = parent.rfind('/');
    if (slash == std::string::npos) return true;  // a relative path: nothing above it to check
    if (parent == "/") return true;
    // For "/x" the slash is at 0 and substr would give an empty string, so the root is named
    // explicitly.
    parent = slash == 0 ? std::string("/") : parent.substr(0, slash);
    struct stat st;
    if (stat(parent.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        problem = parent + " is not a folder; remove or rename it";
        return false;
      }
      if (st.st_uid != geteuid() && st.st_uid != 0) {
        problem = parent + " belongs to user " + UserName(st.st_uid) + ", who could move or replace " +
                  folder + "; use a folder of " + UserName(geteuid()) + (geteuid() == 0 ? "" : " or root");
        return false;
      }
      if (OthersCanWrite(st) && (st.st_mode & S_ISVTX) == 0) {
        problem = NotWritableAdvice(parent, st.st_mode);
        return false;
      }
    } else if (errno != ENOENT) {
      // A missing parent (ENOENT) is skipped and the walk goes on upwards; any other error fails.
      problem = parent + " cannot be used (" + std::strerror(errno) + ")";
      return false;
    }
    // Tested last, so the home folder itself has been checked before the walk stops.
    if (insideHome && parent == home) return true;
  }
}

bool IsSettingsTreeSafe(const std::string& path, std::string& problem) {
  if (!AreParentsSafeForSettings(path, problem)) return false;
  struct stat st;
  // Other stat errors fall through, so that the next call reports them in `problem`.
  if (stat(path.c_str(), &st) != 0 && errno == ENOENT) return true;
  return IsFolderSafeForSettings(path, problem);
}

bool IsFolderSafeForSettings(const std::string& path, std::string& problem) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    problem = path + " cannot be used (" + std::strerror(errno) + ")";
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    problem = path + " is not a folder; remove or rename it";
    return false;
  }
  // Stricter than for parents: a folder owned by root fails here unless the user is root.
  if (st.st_uid != geteuid()) {
    problem = path + " belongs to user " + UserName(st.st_uid) + ", not to " +
              UserName(geteuid()) + "; have it removed, or run as root: chown " +
              UserName(geteuid()) + " " + Quoted(path);
    return false;
  }
  if (OthersCanWrite(st)) {
    problem = NotWritableAdvice(path, st.st_mode);
    return false;
  }
  return true;
}

}  // namespace pelorn
