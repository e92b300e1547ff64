#pragma once
// What the options page tests share: a sheet that holds the pages under test, a listener
// that records what the pages tell the host, a launcher that records what would start, and
// the options file as the record saves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/GlobalOptionListener.h>

#include "support/RecordingLauncher.h"
#include "support/TestEnvironment.h"
#include "support/ui/TestTemplates.h"
#include "support/ui/UiDriver.h"

namespace pelorn::test {
// Shows the pages in a sheet, runs `steps` in it and returns the sheet's result.
inline INT_PTR RunSheet(std::vector<CAdvPropertyPage*> pages, std::function<void(QWidget*)> steps) {
  CAdvPropertySheet sheet(kTestSheetCaption);
  for (CAdvPropertyPage* page : pages) sheet.AddPage(page);
  WhenModal(std::move(steps));
  return sheet.DoModal();
}

class RecordingListener : public CGlobalOptionListener {
 public:
  std::vector<std::string> calls;
  unsigned int defaultTabColor = 0x00804020;
  void OnTransparencyChanged(int percent, int enabled) override {
    calls.push_back("changed " + std::to_string(percent) + " " + std::to_string(enabled));
  }
  void OnTransparencyPercentChanged(int percent) override {
    calls.push_back("percent " + std::to_string(percent));
  }
  void OnSessionFolderChanged() override { calls.push_back("folder"); }
  void OnTabDefaultColorChanged(int colour) override { calls.push_back("colour " + std::to_string(colour)); }
  void OnReserved() override {}
  unsigned int GetDefaultTabColor() override { return defaultTabColor; }
  void OnTabMaxWidthChanged(int width) override { calls.push_back("width " + std::to_string(width)); }
  void* GetOwnerWindow() override { return nullptr; }
};

// The tab of the sheet's page with this title.
inline int PageIndex(QWidget* sheet, const QString& title) {
  auto* tabs = sheet->findChild<QTabWidget*>();
  for (int i = 0; tabs && i < tabs->count(); ++i) {
    if (tabs->tabText(i).remove(QLatin1Char('&')) == title) return i;
  }
  ADD_FAILURE() << "no page " << title.toStdString();
  return 0;
}
inline void OpenPage(QWidget* sheet, const char* title) {
  ClickTab(sheet, PageIndex(sheet, QString::fromUtf8(title)));
}

inline CGlobalOption& Record() { return CGlobalOption::GetInstance(); }
// The options file as it is on disk now.
inline std::string OptionsFileText() { return ReadTextFile(pelorn::ToUtf8(Record().m_strPath)); }
}  // namespace pelorn::test
