#include "PathCharFilter.h"

#include <QApplication>

#include <pelorn/options_dialog/OptionsPathRules.h>

namespace pelorn::ui {
bool DropsPathChar(const CWnd& page, const MSG* msg, int id) {
  if (msg->message != WM_CHAR || !IsDroppedPathChar(static_cast<char16_t>(msg->wParam))) return false;
  // The box may be a composite (an edit with its browse button): the key goes to its edit.
  QWidget* box = page.GetDlgItemWidget(id);
  QWidget* focus = QApplication::focusWidget();
  return box && focus && (box == focus || box->isAncestorOf(focus));
}
}  // namespace pelorn::ui
