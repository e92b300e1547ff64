#pragma once
// The demo as the options dialog's listener: the transparency preview changes the window's
// opacity at once, and after OK the tab colour and width are applied to the session tab.
#include <functional>

#include <pelorn/settings/GlobalOptionListener.h>

class CWnd;
class QWidget;

namespace pelorn::demo {

// The window opacity for a transparency of `percent` (10..90), 1 when it is off.
double WindowOpacity(int percent, int enabled);
// The maximum width in pixels of a session tab for the option's choice (0 narrow, 1 normal,
// 2 wide, 3 no limit: 0).
int TabWidthPixels(int choice);

class OptionsListener final : public CGlobalOptionListener {
 public:
  struct Hooks {
    std::function<void(int colour)> tabColour;  // 0x00BBGGRR, 0 the default
    std::function<void(int choice)> tabWidth;
    std::function<void()> sessionFolder;
  };
  // `window`: the window whose opacity follows the preview; `owner`: its wrapper, the owner
  // of the dialog.
  OptionsListener(QWidget* window, CWnd* owner, Hooks hooks);

  void OnTransparencyChanged(int percent, int enabled) override;
  void OnTransparencyPercentChanged(int percent) override;
  void OnSessionFolderChanged() override;
  void OnTabDefaultColorChanged(int colour) override;
  void OnReserved() override {}
  unsigned int GetDefaultTabColor() override;
  void OnTabMaxWidthChanged(int width) override;
  void* GetOwnerWindow() override;

 private:
  QWidget* m_window;
  CWnd* m_owner;
  Hooks m_hooks;
  int m_enabled = 0;
};

}  // namespace pelorn::demo
