#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/shared_ui/ThemeColours.h>

#include "ReadableStyle.h"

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
COLORREF ThemeColour(bool dark, const char16_t* section, const char16_t* key) {
  unsigned c = 0;
  if (!pelorn::FindThemeColour(dark, section, key, c)) c = pelorn::ThemeFallbackColour(dark);
  return c;
}
COLORREF DarkColour(const char16_t* section, const char16_t* key) { return ThemeColour(true, section, key); }

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
QColor Dark(const char16_t* section, const char16_t* key) { return ToQColor(DarkColour(section, key)); }

// The colours of one theme on top of `p`.
QPalette ThemePalette(bool dark, QPalette p) {
  if (!dark) {
    // The light theme keeps the style's colours but a selection that dark text reads on.
    p.setColor(QPalette::Highlight, ToQColor(ThemeColour(false, u"List", u"SelectedBackgroundColor")));
    p.setColor(QPalette::HighlightedText, ToQColor(ThemeColour(false, u"List", u"TextColor")));
    return p;
  }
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
  // The colours above are for every state: a disabled control would look usable.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, Dark(u"Window", u"DisabledTextColor"));
  return p;
}
}  // namespace

void CZrVisualManagerWindows::SetDarkTheme(BOOL bDark) {
  m_bDark = bDark != FALSE;
  if (!qApp) return;
  pelorn::ui::UseReadableStyle();
  QApplication::setPalette(ThemePalette(m_bDark, QApplication::style()->standardPalette()));
}

void ZrSetDarkTheme(HWND hWnd) {
  auto* wnd = dynamic_cast<CWnd*>(hWnd);
  QWidget* widget = wnd ? wnd->GetSafeWidget() : nullptr;
  if (!widget) return;
  widget->setPalette(ThemePalette(true, widget->palette()));
  widget->setAutoFillBackground(true);
  widget->setProperty("pelornDarkTheme", true);
  // A list keeps its own row colours (SetBkColor, set by the themed list from the theme it
  // was attached in); they take the dark ones too, or light text would land on white rows.
  if (auto* list = dynamic_cast<CListCtrl*>(wnd)) {
    list->SetBkColor(DarkColour(u"List", u"BackgroundColor"));
    list->SetTextColor(DarkColour(u"List", u"TextColor"));
  }
}
