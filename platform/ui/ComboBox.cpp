/*
 * Maps the combo box calls onto a QComboBox that is looked up again on each call, so the wrapper
 * keeps no copy of entries or selection. When the widget is missing or of another kind, calls do
 * nothing and report CB_ERR, or 0 for the count and item data.
 */
#include <pelorn/platform/ui/ComboBox.h>

#include <QComboBox>

#include <pelorn/platform/ui/QtText.h>

using namespace pelorn::ui;

namespace {
QComboBox* Box(const CWnd* wnd) { return qobject_cast<QComboBox*>(wnd->GetSafeWidget()); }
// A role of its own keeps the data apart from Qt::UserRole, the default role of QComboBox item
// data.
constexpr int kDataRole = Qt::UserRole + 1;

// Searches all entries once in a circle, beginning after `startAfter`; -1 begins at entry 0. An
// empty box never enters the loop, so the remainder by `count` is not taken with zero.
int Find(const QComboBox* box, int startAfter, const QString& text, Qt::MatchFlags how) {
  if (!box) return CB_ERR;
  const int count = box->count();
  for (int n = 0; n < count; ++n) {
    // With 4 entries and startAfter 1 the order is 2, 3, 0, 1: the starting entry itself is tried
    // last.
    const int i = (startAfter + 1 + n) % count;
    const QString item = box->itemText(i);
    const bool hit = how == Qt::MatchFixedString
                         ? item.compare(text, Qt::CaseInsensitive) == 0
                         : item.startsWith(text, Qt::CaseInsensitive);
    if (hit) return i;
  }
  return CB_ERR;
}
}  // namespace

int CComboBox::AddString(const std::u16string& text) { return InsertString(-1, text); }

int CComboBox::InsertString(int index, const std::u16string& text) {
  QComboBox* box = Box(this);
  // An index equal to the count is accepted and appends, as a negative one does.
  if (!box || index > box->count()) return CB_ERR;
  const int at = index < 0 ? box->count() : index;
  box->insertItem(at, ToQString(text));
  return at;
}

int CComboBox::DeleteString(UINT index) {
  QComboBox* box = Box(this);
  if (!box || static_cast<int>(index) >= box->count()) return CB_ERR;
  box->removeItem(static_cast<int>(index));
  return box->count();
}

void CComboBox::ResetContent() {
  if (QComboBox* box = Box(this)) box->clear();
}

int CComboBox::GetCount() const { return Box(this) ? Box(this)->count() : 0; }

int CComboBox::GetCurSel() const { return Box(this) ? Box(this)->currentIndex() : CB_ERR; }

int CComboBox::SetCurSel(int index) {
  QComboBox* box = Box(this);
  if (!box || index >= box->count()) return CB_ERR;
  box->setCurrentIndex(index < 0 ? -1 : index);
  // Clearing the selection also returns CB_ERR, so the result alone does not tell it from a
  // failure.
  return index < 0 ? CB_ERR : index;
}

// Returns the length in UTF-16 units; `text` stays unchanged on failure.
int CComboBox::GetLBText(int index, std::u16string& text) const {
  QComboBox* box = Box(this);
  if (!box || index < 0 || index >= box->count()) return CB_ERR;
  text = FromQString(box->itemText(index));
  return static_cast<int>(text.size());
}

// Fetches the text to measure it, so it fails exactly when GetLBText does.
int CComboBox::GetLBTextLen(int index) const {
  std::u16string text;
  return GetLBText(index, text);
}

int CComboBox::FindString(int startAfter, const std::u16string& text) const {
  return Find(Box(this), startAfter, ToQString(text), Qt::MatchStartsWith);
}

int CComboBox::FindStringExact(int startAfter, const std::u16string& text) const {
  return Find(Box(this), startAfter, ToQString(text), Qt::MatchFixedString);
}

int CComboBox::SelectString(int startAfter, const std::u16string& text) {
  const int index = FindString(startAfter, text);
  // Without a match the present selection stays.
  if (index != CB_ERR) SetCurSel(index);
  return index;
}

int CComboBox::SetItemData(int index, std::uintptr_t data) {
  QComboBox* box = Box(this);
  if (!box || index < 0 || index >= box->count()) return CB_ERR;
  box->setItemData(index, QVariant::fromValue<quintptr>(data), kDataRole);
  return 0;
}

std::uintptr_t CComboBox::GetItemData(int index) const {
  QComboBox* box = Box(this);
  if (!box || index < 0 || index >= box->count()) return 0;
  // An entry that was never given data also yields 0, the same as a bad index.
  return box->itemData(index, kDataRole).value<quintptr>();
}
