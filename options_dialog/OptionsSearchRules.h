#pragma once
// Which options a search of the options sheet finds (pure): every word of the query, ignoring
// case, in the option's label, its key or its page's name.
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

// One option a search can find: where it is shown and what it is called.
struct OptionSearchEntry {
  int page = 0;            // the page's index in the sheet
  int control = 0;         // the control that shows it
  std::u16string label;    // the control's label, without the mnemonic's "&"
  std::u16string key;      // its option key, or empty for a control that edits no key
  std::u16string pageName;
};

// The entries that match `query`, in their order; none for an empty or blank query.
PELORN_API std::vector<OptionSearchEntry> MatchOptionEntries(const std::vector<OptionSearchEntry>& entries,
                                                             std::u16string_view query);

// A label's text without its mnemonic marks ("&Copy" -> "Copy", "&&" -> "&").
PELORN_API std::u16string LabelWithoutMnemonic(std::u16string_view text);

}  // namespace pelorn
