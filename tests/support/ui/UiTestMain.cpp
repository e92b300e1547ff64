// GoogleTest main of the widget test programs: a private environment, Qt's offscreen
// platform when there is no display, and the QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include <pelorn/platform/ui/Prompts.h>

#include "support/TestEnvironment.h"
#include "support/ui/TestTemplates.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  pelorn::test::SetUpPrivateEnvironment();
  pelorn::test::ResetBeforeEveryTest();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int result = 0;
  {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The core's message boxes answered by the tests' scripted prompts, as in a host.
    pelorn::ui::InstallPromptRouting();
    pelorn::test::RegisterTestTemplates();
    result = RUN_ALL_TESTS();
  }
  pelorn::test::TearDownPrivateEnvironment();
  return result;
}
