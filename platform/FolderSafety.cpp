/*
 * Judges a folder from a single stat, in the order existence, type, owner, write permission. The
 * first check that fails writes the message and ends the test, so later problems show up only once
 * the earlier one is cured. The helpers supply names, the octal mode and shell quoting for that
 * message.
 */
#include <pelorn/platform/FolderSafety.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelorn {
namespace {

std::string UserName(uid_t uid) {
  // A user id without an account entry is shown as its number.
  if (const passwd* pw = getpwuid(uid)) return pw->pw_name;
  return std::to_string(uid);
}

// The group of the user alone: named like the user and with no other members.
bool IsPrivateGroup(gid_t gid) {
  const group* gr = getgrgid(gid);
  // A group that cannot be looked up counts as shared, which makes a group-writable folder fail.
  if (!gr || UserName(geteuid()) != gr->gr_name) return false;
  return gr->gr_mem == nullptr || gr->gr_mem[0] == nullptr ||
         (gr->gr_mem[1] == nullptr && UserName(geteuid()) == gr->gr_mem[0]);
}

std::string ModeText(mode_t mode) {
  char text[8];
  // The mask drops the file type bits: 040777 is shown as 0777.
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// The path quoted for a shell command line the message suggests.
std::string Quoted(const std::string& path) {
  std::string out = "'";
  for (char c : path) {
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added
    // and a new one opened: it's becomes 'it'\''s'.
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

}  // namespace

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
  if (st.st_uid != geteuid()) {
    problem = path + " belongs to user " + UserName(st.st_uid) + ", not to " +
              UserName(geteuid()) + "; have it removed, or run as root: chown " +
              UserName(geteuid()) + " " + Quoted(path);
    return false;
  }
  const bool othersWrite = (st.st_mode & S_IWOTH) != 0;
  // Mode 0775 passes with a private group; 0777 fails whatever the group.
  const bool groupWrite = (st.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(st.st_gid);
  if (othersWrite || groupWrite) {
    problem = path + " is writable by other users (mode " + ModeText(st.st_mode) +
              "); run: chmod go-w " + Quoted(path);
    return false;
  }
  return true;
}

}  // namespace pelorn
