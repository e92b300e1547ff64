#pragma once
// The texts of the file list: its cells' size, permissions (as rwx text and as octal digits)
// and modification date in the user's locale, and a name as a message names it. Pure
// functions, except that the date formatter holds one ICU formatter for a whole listing.
#include <cstdint>
#include <memory>
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// File type bits of a POSIX mode.
inline constexpr std::uint32_t kModeTypeMask = 0170000;
inline constexpr std::uint32_t kModeFolder = 0040000;
inline constexpr std::uint32_t kModeLink = 0120000;
// A folder only when the type is "directory" (a socket, device or pipe shares the folder bit).
inline bool IsFolderMode(std::uint32_t mode) { return (mode & kModeTypeMask) == kModeFolder; }
inline bool IsLinkMode(std::uint32_t mode) { return (mode & kModeTypeMask) == kModeLink; }

// "0 Bytes" ... "1024 Bytes", "1KB" ... "1024KB" (rounded half up), "1.00MB" ... "1024.00MB",
// then "GB" with two decimals; each step strictly above 1.0 of the next unit.
PELORN_API std::u16string FormatFileSize(std::uint64_t size);
// Ten characters: "l" for a link, "d" for a folder (by the file type, so a device or socket
// is "-"), else "-"; then rwx of owner, group and others ("-" where clear).
PELORN_API std::string FormatPermissionText(std::uint32_t mode);
// Three octal digits from a permission text ("drwxr-xr-x" gives "755"); an "s" counts as
// execute for owner and group, a "t" for others. "000" for a text that is too short.
PELORN_API std::u16string OctalPermissionText(std::string_view permissionText);

// A name as a question or warning names it: a name of more than 64 characters keeps its
// first 40 and its last 23 with "…" between, so that a long name still leaves the message
// readable and its end (the extension) in sight. Characters are code points: a surrogate pair
// is never split. A control character (a line break) shows as U+FFFD.
PELORN_API std::u16string NameForMessage(const std::u16string& name);

// The user's short date, ", ", then the short time without seconds, in local time. One object
// serves a whole listing (an ICU formatter is costly to make).
class PELORN_API ListingDateFormatter {
 public:
  // `locale` empty: the default locale (from the environment); `timeZone` empty: the system's.
  explicit ListingDateFormatter(const std::string& locale = {}, const std::u16string& timeZone = {});
  ~ListingDateFormatter();
  ListingDateFormatter(const ListingDateFormatter&) = delete;
  ListingDateFormatter& operator=(const ListingDateFormatter&) = delete;
  // Empty for 0; `seconds` is the protocol's unsigned 32-bit time.
  std::u16string Format(std::uint32_t seconds) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace pelorn
