/*
 * Keeps rows in one vector whose positions are the indexes callers use. Text and SetText check the
 * row through At; with a text source set, cell texts come from it and the stored ones are ignored.
 * Inserting, erasing or reordering can leave pointers from At dangling or on another row.
 */
#include <pelorn/platform/ui/ListRows.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace pelorn::ui {

int ListRows::Insert(int index, ListRow row) {
  const int at = std::clamp(index, 0, Count());
  m_rows.insert(m_rows.begin() + at, std::move(row));
  return at;
}

bool ListRows::Erase(int index) {
  if (index < 0 || index >= Count()) return false;
  m_rows.erase(m_rows.begin() + index);
  return true;
}

ListRow* ListRows::At(int index) {
  return index >= 0 && index < Count() ? &m_rows[static_cast<size_t>(index)] : nullptr;
}

const ListRow* ListRows::At(int index) const {
  return index >= 0 && index < Count() ? &m_rows[static_cast<size_t>(index)] : nullptr;
}

std::u16string ListRows::Text(int index, int column) const {
  const ListRow* row = At(index);
  // The source is asked without an upper check on the column, as the row's own texts say nothing
  // about how many it has.
  if (row && column >= 0 && m_textSource) return m_textSource(row->data, column);
  if (!row || column < 0 || column >= static_cast<int>(row->texts.size())) return {};
  return row->texts[static_cast<size_t>(column)];
}

bool ListRows::SetText(int index, int column, std::u16string text) {
  ListRow* row = At(index);
  if (!row || column < 0) return false;
  if (m_textSource) return true;
  // Columns skipped over become empty: setting column 2 on a row with one text leaves column 1
  // blank.
  if (column >= static_cast<int>(row->texts.size())) row->texts.resize(static_cast<size_t>(column) + 1);
  row->texts[static_cast<size_t>(column)] = std::move(text);
  return true;
}

void ListRows::Sort(const std::function<bool(const ListRow&, const ListRow&)>& less) {
  std::stable_sort(m_rows.begin(), m_rows.end(), less);
}

void ListRows::SortByData(const std::function<int(LPARAM, LPARAM)>& compare) {
  Sort([&](const ListRow& a, const ListRow& b) { return compare(a.data, b.data) < 0; });
}

void ListRows::SortByIndex(const std::function<int(int, int)>& compare) {
  // Sort an index vector, then move the rows once.
  std::vector<int> order(m_rows.size());
  std::iota(order.begin(), order.end(), 0);
  // No row moves while comparing, so the indexes given to `compare` keep meaning the rows as they
  // stood before the sort.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
  std::vector<ListRow> sorted;
  sorted.reserve(m_rows.size());
  for (int i : order) sorted.push_back(std::move(m_rows[static_cast<size_t>(i)]));
  m_rows = std::move(sorted);
}

bool ListRows::Reorder(const std::vector<LPARAM>& order) {
  if (order.size() != m_rows.size()) return false;
  std::unordered_map<LPARAM, std::size_t> place;
  place.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    if (!place.emplace(order[i], i).second) return false;
  std::vector<std::size_t> target(m_rows.size());
  std::vector<bool> taken(m_rows.size(), false);
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    const auto it = place.find(m_rows[i].data);
    // Every row is checked before the first move, so a failure leaves the list whole. `taken`
    // catches two rows with the same data. With rows 7, 8, 9 and order 9, 7, 8, `target` becomes
    // 1, 2, 0.
    if (it == place.end() || taken[it->second]) return false;
    taken[it->second] = true;
    target[i] = it->second;
  }
  std::vector<ListRow> ordered(m_rows.size());
  for (std::size_t i = 0; i < m_rows.size(); ++i) ordered[target[i]] = std::move(m_rows[i]);
  m_rows = std::move(ordered);
  return true;
}

int ListRows::FindData(LPARAM data, int start) const {
  // The search begins after `start`, so passing the last hit back finds the next one.
  for (int i = std::max(0, start + 1); i < Count(); ++i) {
    if (m_rows[static_cast<size_t>(i)].data == data) return i;
  }
  return -1;
}

}  // namespace pelorn::ui
