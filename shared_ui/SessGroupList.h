#pragma once
// CSessGroupList: the names of the session groups, the subkeys of "SessionGroups" under the
// product's registry key, as the General options page and the file manager list them.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

class PELORN_API CSessGroupList : public std::vector<std::u16string> {
 public:
  // At most this many names are listed.
  static constexpr int kMaxGroups = 50;

  CSessGroupList() = default;
  // Replaces the list with the first kMaxGroups subkey names, in enumeration order. A missing
  // key gives an empty list; nothing is created or written.
  void Enumerate();
};
