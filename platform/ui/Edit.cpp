/*
 * Each CEdit method finds the Qt widget behind the window and forwards to it: first as a
 * QLineEdit, then, where multi-line boxes are handled, as a QPlainTextEdit. With neither, setters
 * do nothing and getters return zero or empty text. No state is kept here, so the widget holds the
 * only copy of text, selection and hint.
 */
#include <pelorn/platform/ui/Edit.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;

namespace {
QLineEdit* LineOf(const CWnd* wnd) { return detail::TextEditOf(wnd->GetSafeWidget()); }
QPlainTextEdit* PlainOf(const CWnd* wnd) {
  return qobject_cast<QPlainTextEdit*>(wnd->GetSafeWidget());
}
}  // namespace

void CEdit::SetLimitText(UINT nMax) {
  // Zero becomes 32767, the default maximum of QLineEdit, so GetLimitText then returns 32767 and
  // not 0. A multi-line box ignores the limit.
  if (QLineEdit* e = LineOf(this)) e->setMaxLength(nMax == 0 ? 32767 : static_cast<int>(nMax));
}

UINT CEdit::GetLimitText() const {
  QLineEdit* e = LineOf(this);
  return e ? static_cast<UINT>(e->maxLength()) : 0;
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  if (QLineEdit* e = LineOf(this)) {
    const int length = static_cast<int>(e->text().size());
    if (nStartChar < 0) {
      e->deselect();
      return;
    }
    // QLineEdit wants a start and a length, so the end is first brought within the text: with 5
    // characters, (1, -1) gives end 5 and selects 4.
    const int end = nEndChar < 0 || nEndChar > length ? length : nEndChar;
    e->setSelection(nStartChar, end - nStartChar);
  } else if (QPlainTextEdit* p = PlainOf(this)) {
    QTextCursor cursor = p->textCursor();
    cursor.setPosition(nStartChar);
    // The anchor stays at the start while the position moves, which is what makes the selection. A
    // negative end goes to the end of the text here; any other is set below.
    cursor.movePosition(nEndChar < 0 ? QTextCursor::End : QTextCursor::NoMove,
                        QTextCursor::KeepAnchor);
    if (nEndChar >= 0) cursor.setPosition(nEndChar, QTextCursor::KeepAnchor);
    p->setTextCursor(cursor);
  }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  nStartChar = nEndChar = 0;
  if (QLineEdit* e = LineOf(this)) {
    if (e->hasSelectedText()) {
      nStartChar = e->selectionStart();
      nEndChar = e->selectionEnd();
    } else {
      // With nothing selected both values are the caret position, as an empty range.
      nStartChar = nEndChar = e->cursorPosition();
    }
  } else if (QPlainTextEdit* p = PlainOf(this)) {
    nStartChar = p->textCursor().selectionStart();
    nEndChar = p->textCursor().selectionEnd();
  }
}

void CEdit::ReplaceSel(const std::u16string& text) {
  if (QLineEdit* e = LineOf(this))
    e->insert(ToQString(text));
  else if (QPlainTextEdit* p = PlainOf(this))
    p->insertPlainText(ToQString(text));
}

void CEdit::SetReadOnly(BOOL bReadOnly) {
  if (QLineEdit* e = LineOf(this))
    e->setReadOnly(bReadOnly != FALSE);
  else if (QPlainTextEdit* p = PlainOf(this))
    p->setReadOnly(bReadOnly != FALSE);
}

void CEdit::SetCueBanner(const std::u16string& text) {
  if (QLineEdit* e = LineOf(this))
    e->setPlaceholderText(ToQString(text));
  else if (QPlainTextEdit* p = PlainOf(this))
    p->setPlaceholderText(ToQString(text));
}

std::u16string CEdit::GetCueBanner() const {
  if (QLineEdit* e = LineOf(this)) return FromQString(e->placeholderText());
  if (QPlainTextEdit* p = PlainOf(this)) return FromQString(p->placeholderText());
  return {};
}
