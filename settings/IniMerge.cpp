/*
 * Merges edits made in memory into newer content by comparing values as text; an entry equal in
 * base and edited leaves the target's own value standing.
 */
#include "IniMerge.h"

namespace pelorn {

void CopyChangedEntries(const CIniFile& base, const CIniFile& edited, CIniFile& target) {
  for (const std::u16string& section : edited.GetSectionNames()) {
    for (const std::u16string& key : edited.GetKeyNames(section)) {
      const std::u16string value = edited.GetValue(section, key, u"");
      if (!base.HasKey(section, key) || base.GetValue(section, key, u"") != value)
        target.SetValue(section, key, value);
    }
  }
}

}  // namespace pelorn
