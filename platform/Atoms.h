#pragma once
// Global atoms: a process-wide table of short texts, each known by a 16-bit number, through
// which a request names an entry to the host without the host and the list sharing memory.
// The host reads the text of an atom it was given and deletes it. Atoms count their users:
// adding a text that is already present returns its atom and counts one more user.
// Texts are compared exactly (case-sensitive): a remote file system tells "Foo" from "foo".
#include <cstddef>
#include <cstdint>
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/WindowMessages.h>

using ATOM = std::uint16_t;

// The atom of `name` with one more user, creating it. 0 for a null or empty name, a name of
// more than 255 characters (never a cut name), or a full table. Safe from any thread.
PELORN_API ATOM GlobalAddAtomW(const char16_t* name);
// The atom of `name` without adding a user; 0 when there is none.
PELORN_API ATOM GlobalFindAtomW(const char16_t* name);
// Copies the atom's text into `buffer` (room for `nSize` units, terminator included, cut to
// fit) and returns the units copied; 0 for an unknown atom or no room.
PELORN_API UINT GlobalGetAtomNameW(ATOM atom, char16_t* buffer, int nSize);
// Removes one user of the atom, and the atom with its last user. 0 when done, else `atom`
// (an unknown atom).
PELORN_API ATOM GlobalDeleteAtom(ATOM atom);

namespace pelorn {
// The most characters an atom's text may have.
inline constexpr std::size_t kMaxAtomName = 255;
// The text of an atom; empty for an unknown one.
PELORN_API std::u16string AtomName(ATOM atom);
// How many atoms exist (for tests and the host's bookkeeping).
PELORN_API std::size_t AtomCount();
}  // namespace pelorn
