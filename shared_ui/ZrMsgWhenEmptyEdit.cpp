/*
 * Keeps a hint and shows it as the edit box's cue banner in the theme's hint colour. A hint set
 * before the box exists is only stored, and applied on attachment.
 */
#include <pelorn/shared_ui/ZrMsgWhenEmptyEdit.h>

#include <QPalette>
#include <QWidget>

#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

CZrMsgWhenEmptyEdit::CZrMsgWhenEmptyEdit(const std::u16string& hint) : m_strHint(hint) {}

CZrMsgWhenEmptyEdit::~CZrMsgWhenEmptyEdit() = default;

void CZrMsgWhenEmptyEdit::SetMessage(const std::u16string& hint) {
  m_strHint = hint;
  Apply();
}

void CZrMsgWhenEmptyEdit::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  Apply();
}

void CZrMsgWhenEmptyEdit::Apply() {
  QWidget* widget = GetSafeWidget();
  if (!widget) return;
  SetCueBanner(m_strHint);
  // Fetched on each call, so a box takes a changed theme's colour at the next SetMessage.
  const COLORREF c = CZrVisualManagerWindows::GetThis()->GetThemeColor(u"Edit", u"HintTextColor");
  QPalette p = widget->palette();
  p.setColor(QPalette::PlaceholderText, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
  widget->setPalette(p);
}
