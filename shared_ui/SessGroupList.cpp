#include <pelorn/shared_ui/SessGroupList.h>

#include <pelorn/platform/Registry.h>

void CSessGroupList::Enumerate() {
  clear();
  // Opened for reading only: listing the groups must not create the key.
  CRegistry key;
  if (!key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\SessionGroups", 0, KEY_READ))
    return;
  std::u16string name;
  for (int index = 0; static_cast<int>(size()) < kMaxGroups && key.EnumKey(index, name); ++index)
    push_back(name);
}
