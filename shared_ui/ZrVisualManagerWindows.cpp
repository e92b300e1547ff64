#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include <QPalette>
#include <QWidget>

#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/shared_ui/ThemeColours.h>

CZrVisualManagerWindows* CZrVisualManagerWindows::GetThis() {
  static CZrVisualManagerWindows manager;
  return &manager;
}

COLORREF CZrVisualManagerWindows::GetThemeColor(const std::u16string& section,
                                                const std::u16string& key) const {
  unsigned colour = 0;
  if (pelorn::FindThemeColour(m_bDark, section, key, colour)) return colour;
  return pelorn::ThemeFallbackColour(m_bDark);
}

namespace {
QColor Dark(const char16_t* section, const char16_t* key) {
  unsigned c = 0;
  if (!pelorn::FindThemeColour(true, section, key, c)) c = pelorn::ThemeFallbackColour(true);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
}  // namespace

void ZrSetDarkTheme(HWND hWnd) {
  auto* wnd = dynamic_cast<CWnd*>(hWnd);
  QWidget* widget = wnd ? wnd->GetSafeWidget() : nullptr;
  if (!widget) return;
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, Dark(u"Window", u"BackgroundColor"));
  p.setColor(QPalette::WindowText, Dark(u"Window", u"TextColor"));
  p.setColor(QPalette::Base, Dark(u"List", u"BackgroundColor"));
  p.setColor(QPalette::AlternateBase, Dark(u"List", u"GridColor"));
  p.setColor(QPalette::Text, Dark(u"List", u"TextColor"));
  p.setColor(QPalette::Button, Dark(u"Edit", u"BackgroundColor"));
  p.setColor(QPalette::ButtonText, Dark(u"Edit", u"TextColor"));
  p.setColor(QPalette::Highlight, Dark(u"List", u"SelectedBackgroundColor"));
  p.setColor(QPalette::HighlightedText, Dark(u"List", u"TextColor"));
  p.setColor(QPalette::PlaceholderText, Dark(u"Edit", u"HintTextColor"));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
  widget->setProperty("pelornDarkTheme", true);
}
