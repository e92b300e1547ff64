#pragma once
// The rows of a list control without widgets: texts per column, image, item data and
// state bits, with sorting by a comparison callback. The list control shows these rows;
// keeping them apart lets the rules be tested and measured alone.
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui {
struct ListRow {
  std::vector<std::u16string> texts;  // column 0 is the label
  int image = -1;
  LPARAM data = 0;
  UINT state = 0;  // LVIS_* bits
};

class PELORN_API ListRows {
 public:
  // Where the texts come from when the owner of the rows keeps them itself: asked for with
  // the row's item data when a cell is shown or read. The rows then hold no texts.
  using TextSource = std::function<std::u16string(LPARAM data, int column)>;
  void SetTextSource(TextSource source) { m_textSource = std::move(source); }
  bool HasTextSource() const { return static_cast<bool>(m_textSource); }

  int Count() const { return static_cast<int>(m_rows.size()); }
  // Inserts at `index` (clamped to 0..Count); returns the index.
  int Insert(int index, ListRow row);
  bool Erase(int index);
  void Clear() { m_rows.clear(); }
  ListRow* At(int index);
  const ListRow* At(int index) const;
  // Text of a cell; empty for a cell never set.
  std::u16string Text(int index, int column) const;
  // With a text source nothing is kept: true when the row exists.
  bool SetText(int index, int column, std::u16string text);
  // Stable sort; `less` says whether its first row goes before its second.
  void Sort(const std::function<bool(const ListRow&, const ListRow&)>& less);
  // Stable sort by a comparison of item data: negative puts the first row first.
  void SortByData(const std::function<int(LPARAM, LPARAM)>& compare);
  // Stable sort by a comparison of the rows' current indexes.
  void SortByIndex(const std::function<int(int, int)>& compare);
  // Puts the rows in the order of their item data in `order`, which names each row's data
  // once; false (nothing moved) when it does not.
  bool Reorder(const std::vector<LPARAM>& order);
  // Index of the first row with this item data after `start`, or -1.
  int FindData(LPARAM data, int start = -1) const;

 private:
  std::vector<ListRow> m_rows;
  TextSource m_textSource;
};
}  // namespace pelorn::ui
