/*
 * Gives processes of one user named blocks of memory through handles, built on shm_open, mmap,
 * pread and pwrite. A name is first escaped into a POSIX name; creating or opening then yields a
 * SharedMemoryObject whose recorded size bounds every later view and transfer. Views are kept in a
 * table of their own, apart from the handles, so a view stays usable after its handle is closed.
 * Failures return null or 0 and leave a code in a per-thread variable that GetLastError reads.
 */
#include "SharedMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sodium.h>

#include <pelorn/platform/LazySymbol.h>

#include <cerrno>
#include <climits>
#include <map>
#include <mutex>

#include <pelorn/platform/Text.h>

// State behind a handle, which owns `fd` until CloseHandle. `posixName` is kept because the
// creator's close must unlink by name, and `size` is the limit checked before mapping or copying.
struct SharedMemoryObject {
  int fd = -1;
  std::string posixName;
  bool creator = false;
  std::size_t size = 0;
};

namespace {

// Per thread, so a failure in one thread cannot replace the code another is about to read.
thread_local unsigned t_lastError = 0;
constexpr char16_t kHexDigits[] = u"0123456789abcdef";

// Errors without a case of their own, such as ENOMEM or ENOSPC, come out as
// ERROR_INVALID_PARAMETER.
unsigned ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_INVALID_PARAMETER;
  }
}

HANDLE Fail(unsigned code) {
  t_lastError = code;
  return nullptr;
}

// Views handed out, with their lengths, for munmap.
std::mutex g_viewsMutex;
// munmap needs the length, but UnmapViewOfFile is given just the address. Guarded by g_viewsMutex.
std::map<const void*, std::size_t> g_views;

// '%' is not in this set, so a percent sign in a name is itself escaped (%25) and cannot be
// mistaken for the start of an escape.
bool Unescaped(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// The dash after the id keeps users apart: "/pelorn-1-" is not the start of any name made for user
// 10.
std::string Prefix(unsigned uid) { return "/pelorn-" + std::to_string(uid) + "-"; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower-case digits are never written, so the form stays unique
}

}  // namespace

namespace pelorn {

// For uid 1000 the name "a b/c" becomes "/pelorn-1000-a%20b%2Fc". Escaping the slash keeps the
// result a single component.
std::string SharedMemoryPosixName(const std::u16string& name, unsigned uid) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = Prefix(uid);
  for (const char c : ToUtf8(name)) {
    if (Unescaped(c)) {
      out += c;
    } else {
      // Unsigned first: where char is signed, a UTF-8 byte above 0x7F would be negative and the
      // shift below would index outside kHex.
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  // One component without its leading slash must fit NAME_MAX.
  if (out.size() - 1 > NAME_MAX) return {};
  return out;
}

// Accepts just the spelling SharedMemoryPosixName would write, so one host name has one POSIX name
// per user. "%20" gives a space, while "%2f" (lower case), "%41" (a plain 'A') and a cut-off "%4"
// are refused.
std::optional<std::u16string> SharedMemoryHostName(const std::string& posixName, unsigned uid) {
  const std::string prefix = Prefix(uid);
  if (posixName.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string utf8;
  for (std::size_t i = prefix.size(); i < posixName.size(); ++i) {
    const char c = posixName[i];
    if (Unescaped(c)) {
      utf8 += c;
      continue;
    }
    if (c != '%' || i + 2 >= posixName.size()) return std::nullopt;
    const int high = HexValue(posixName[i + 1]);
    const int low = HexValue(posixName[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const char byte = static_cast<char>(high * 16 + low);
    if (Unescaped(byte)) return std::nullopt;  // would have been written plain
    utf8 += byte;
    // Skips the two digits; the loop's own step skips the '%'.
    i += 2;
  }
  std::u16string name = FromUtf8(utf8);
  if (ToUtf8(name) != utf8) return std::nullopt;  // not text this escaping could have made
  return name;
}

}  // namespace pelorn

HANDLE CreateFileMappingW(unsigned protect, std::size_t size, const std::u16string& name) {
  if (protect != PAGE_READWRITE || size == 0 || name.empty()) return Fail(ERROR_INVALID_PARAMETER);
  const std::string posixName = pelorn::SharedMemoryPosixName(name, geteuid());
  if (posixName.empty()) return Fail(ERROR_FILENAME_EXCED_RANGE);
  // O_EXCL makes an existing name fail with EEXIST instead of sharing it, which
  // CreateUniqueFileMapping relies on to notice a collision.
  const int fd = shm_open(posixName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(ErrorFromErrno(errno));
  // The mode is set again in case the umask took bits the object needs (never adds any for others).
  if (fchmod(fd, 0600) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
    // Saved before the cleanup, since close and shm_unlink may overwrite errno. The unlink keeps a
    // half-made object from holding the name.
    const int error = errno;
    close(fd);
    shm_unlink(posixName.c_str());
    return Fail(ErrorFromErrno(error));
  }
  t_lastError = 0;
  return new SharedMemoryObject{fd, posixName, true, size};
}

// Eight random bytes give 16 digits, so byte 0xA7 adds "a7". Just a name collision leads to
// another try; other errors return at once. After 16 collisions the result is null with
// ERROR_ALREADY_EXISTS still set, and `name` holds the last name tried.
HANDLE CreateUniqueFileMapping(std::size_t size, const std::u16string& prefix, std::u16string& name) {
  constexpr int kTries = 16;
  for (int tries = 0; tries < kTries; ++tries) {
    unsigned char random[8];
    PELORN_SODIUM(randombytes_buf)(random, sizeof random);
    name = prefix;
    for (unsigned char byte : random) {
      name += kHexDigits[byte >> 4];
      name += kHexDigits[byte & 0xf];
    }
    HANDLE handle = CreateFileMappingW(PAGE_READWRITE, size, name);
    if (handle || GetLastError() != ERROR_ALREADY_EXISTS) return handle;
  }
  return nullptr;
}

HANDLE OpenFileMappingW(unsigned access, const std::u16string& name, std::size_t minimumSize) {
  if (name.empty()) return Fail(ERROR_INVALID_PARAMETER);
  const unsigned uid = geteuid();
  const std::string posixName = pelorn::SharedMemoryPosixName(name, uid);
  if (posixName.empty()) return Fail(ERROR_FILENAME_EXCED_RANGE);
  // FILE_MAP_ALL_ACCESS contains this bit too, so it opens for writing.
  const bool write = (access & FILE_MAP_WRITE) != 0;
  // Non-blocking: anyone may put a FIFO under the name, and opening one would wait for a writer.
  const int fd = shm_open(posixName.c_str(), (write ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return Fail(ErrorFromErrno(errno));
  struct stat st {};
  // Checked on the open descriptor, not by name, so the object judged is the one later mapped even
  // if the name is reused meanwhile. Any permission bit for group or others is enough to refuse
  // it.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != uid || (st.st_mode & 0077) != 0) {
    close(fd);
    return Fail(ERROR_ACCESS_DENIED);
  }
  // The sign is tested first because a negative size cast to size_t would look huge and pass the
  // minimum.
  if (st.st_size < 0 || static_cast<std::size_t>(st.st_size) < minimumSize) {
    close(fd);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  t_lastError = 0;
  // Records the object's real size, which may exceed `minimumSize`; `creator` is false, so closing
  // this handle leaves the name in place.
  return new SharedMemoryObject{fd, posixName, false, static_cast<std::size_t>(st.st_size)};
}

void* MapViewOfFile(HANDLE handle, unsigned access, std::size_t size) {
  if (!handle || handle->fd < 0) {
    t_lastError = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  if (size == 0) size = handle->size;
  if (size > handle->size) {
    t_lastError = ERROR_INVALID_PARAMETER;
    return nullptr;
  }
  // Asking for write access on a handle opened read-only makes mmap fail with EACCES, reported as
  // ERROR_ACCESS_DENIED.
  const int protection = PROT_READ | ((access & FILE_MAP_WRITE) ? PROT_WRITE : 0);
  void* view = mmap(nullptr, size, protection, MAP_SHARED, handle->fd, 0);
  if (view == MAP_FAILED) {
    t_lastError = ErrorFromErrno(errno);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(g_viewsMutex);
  g_views[view] = size;
  t_lastError = 0;
  return view;
}

// Takes the exact address MapViewOfFile returned; an address inside a view, or one already
// released, is not in the table and gives 0.
int UnmapViewOfFile(const void* view) {
  std::size_t size = 0;
  {
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    const auto it = g_views.find(view);
    if (it == g_views.end()) {
      t_lastError = ERROR_INVALID_PARAMETER;
      return 0;
    }
    size = it->second;
    // Erased before munmap: once unmapped, the address may be given to another thread's new view,
    // and a later erase would drop that view's entry.
    g_views.erase(it);
  }
  munmap(const_cast<void*>(view), size);
  return 1;
}

namespace {
// Runs pread or pwrite until `size` bytes from offset 0 are done.
template <typename Transfer>
int TransferWhole(HANDLE handle, std::size_t size, Transfer transfer) {
  // `transfer` gets the count already done and moves the rest. With size 10 and a first call that
  // moves 6, the second starts at offset 6 and asks for 4. A size of 0 succeeds without a call.
  if (!handle || handle->fd < 0) {
    t_lastError = ERROR_INVALID_HANDLE;
    return 0;
  }
  if (size > handle->size) {
    t_lastError = ERROR_INVALID_PARAMETER;
    return 0;
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = transfer(done);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes means no progress, for instance a read past the end of an object that has shrunk;
    // going on would loop forever.
    if (n <= 0) {
      t_lastError = n < 0 ? ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER;
      return 0;
    }
    done += static_cast<std::size_t>(n);
  }
  t_lastError = 0;
  return 1;
}
}  // namespace

int WriteMapping(HANDLE handle, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  return TransferWhole(handle, size, [&](std::size_t done) {
    return pwrite(handle->fd, bytes + done, size - done, static_cast<off_t>(done));
  });
}

int ReadMapping(HANDLE handle, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  return TransferWhole(handle, size, [&](std::size_t done) {
    return pread(handle->fd, bytes + done, size - done, static_cast<off_t>(done));
  });
}

int CloseHandle(HANDLE handle) {
  if (!handle) {
    t_lastError = ERROR_INVALID_HANDLE;
    return 0;
  }
  // Removes just the name. Processes that already have the object open or mapped keep their memory
  // until they let go of it.
  if (handle->creator) shm_unlink(handle->posixName.c_str());
  close(handle->fd);
  delete handle;
  return 1;
}

unsigned GetLastError() { return t_lastError; }
void SetLastError(unsigned code) { t_lastError = code; }
