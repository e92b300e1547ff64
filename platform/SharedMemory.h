#pragma once
// Named shared memory between processes of one user, in the shape the host program calls it:
// a mapping object created or opened by name, mapped, unmapped, and closed through its handle.
// On Linux the object is a POSIX shared-memory object: the name is escaped reversibly into one
// name component and prefixed by the user's id, so a name can never act as a path and two
// users never meet; it is created exclusively with mode 0600 and unlinked when the creator's
// handle is closed. Opening checks that the object is a plain block (never waiting on a FIFO),
// belongs to this user and is large enough before anything is mapped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <pelorn/platform/Export.h>

struct SharedMemoryObject;
// A handle of a mapping object; null is no handle.
using HANDLE = SharedMemoryObject*;
using DWORD_PTR = std::uintptr_t;

inline constexpr unsigned FILE_MAP_WRITE = 0x0002;
inline constexpr unsigned FILE_MAP_READ = 0x0004;
inline constexpr unsigned FILE_MAP_ALL_ACCESS = 0x000F001F;
inline constexpr unsigned PAGE_READWRITE = 0x04;

// System error codes reported by GetLastError after a failure.
inline constexpr unsigned ERROR_FILE_NOT_FOUND = 2;
inline constexpr unsigned ERROR_ACCESS_DENIED = 5;
inline constexpr unsigned ERROR_INVALID_HANDLE = 6;
inline constexpr unsigned ERROR_INVALID_PARAMETER = 87;
inline constexpr unsigned ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr unsigned ERROR_ALREADY_EXISTS = 183;

// Creates a new object of `size` bytes (zero-filled) under `name`. Null on failure (an object
// of that name already exists, the name is too long, the system refuses); GetLastError says why.
PELORN_API HANDLE CreateFileMappingW(unsigned protect, std::size_t size, const std::u16string& name);
// Creates a new object of `size` bytes under a name nobody can foresee: `prefix` then 16
// random hexadecimal digits, tried again with fresh digits when another object holds the
// name already (another user may create objects of any name it can guess). The name in
// `name`; null on failure, GetLastError says why.
PELORN_API HANDLE CreateUniqueFileMapping(std::size_t size, const std::u16string& prefix, std::u16string& name);
// Opens an existing object of this user under `name`, refusing one smaller than `minimumSize`.
PELORN_API HANDLE OpenFileMappingW(unsigned access, const std::u16string& name,
                                   std::size_t minimumSize);
// Maps `size` bytes from the start of the object (0: the whole object); null on failure.
PELORN_API void* MapViewOfFile(HANDLE handle, unsigned access, std::size_t size);
// Releases a view returned by MapViewOfFile; 1 on success.
PELORN_API int UnmapViewOfFile(const void* view);
// Copies `size` bytes into the object from its start (WriteMapping) or out of it (ReadMapping)
// without a view: one system call where mapping, copying and unmapping take two and a page
// fault. 1 on success; 0 when `size` exceeds the object or the system refuses.
PELORN_API int WriteMapping(HANDLE handle, const void* data, std::size_t size);
PELORN_API int ReadMapping(HANDLE handle, void* data, std::size_t size);
// Closes the handle; the creator's close also removes the name, so no later open finds it.
// 1 on success, 0 for a null handle.
PELORN_API int CloseHandle(HANDLE handle);
// The error code of the last failed call on this thread (0 after a success).
PELORN_API unsigned GetLastError();
PELORN_API void SetLastError(unsigned code);

namespace pelorn {
// The POSIX name for a host's mapping name: "/pelorn-<uid>-" then the UTF-8 of the name with
// every byte outside [A-Za-z0-9._-] written as %XX. Empty when the result would be longer than
// a name component may be.
PELORN_API std::string SharedMemoryPosixName(const std::u16string& name, unsigned uid);
// The host's name back from a POSIX name made for `uid`; nullopt for any other text.
PELORN_API std::optional<std::u16string> SharedMemoryHostName(const std::string& posixName,
                                                              unsigned uid);
}  // namespace pelorn
