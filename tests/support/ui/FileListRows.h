#pragma once
// Rows of the file manager's list chosen as a person chooses them, for the pane's tests.
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerListCtrl.h>

namespace pelorn::test {

// Selects the rows of these names (the first also focused), as clicks with Ctrl would.
inline void SelectRows(CFileManagerListCtrl& list, const std::vector<std::u16string>& names) {
  list.UnselectAllItems();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const UINT state = LVIS_SELECTED | (i == 0 ? LVIS_FOCUSED : 0u);
    list.SetItemState(list.FindItemCaseSensitive(names[i]), state, state);
  }
}

}  // namespace pelorn::test
