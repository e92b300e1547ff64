// The layout check that every template goes through in each language finds what it is for:
// small windows that cut a text or put one control over another on purpose.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "support/ui/LayoutAudit.h"

namespace {
using pelorn::test::AuditLayout;

// Tries AuditLayout on two small windows, one spoiled on purpose and one arranged by Qt layouts.
// The audit returns its faults as texts, and this helper looks for a fragment in any of them, so
// the first test depends on neither their order nor their number. The second test demands an empty
// list, so a false alarm fails too.
bool Mentions(const std::vector<std::string>& faults, const std::string& what) {
  for (const std::string& fault : faults)
    if (fault.find(what) != std::string::npos) return true;
  return false;
}

TEST(LayoutAudit, FindsCutTextsOverlapsAndControlsOutsideTheirParent) {
  QDialog window;
  // No layout is installed, so the cramped geometries below stay exactly as set.
  window.resize(400, 300);
  auto* label = new QLabel(QStringLiteral("A label much wider than its room"), &window);
  label->setGeometry(10, 10, 40, 20);
  auto* button = new QPushButton(QStringLiteral("&Restore the default folder"), &window);
  button->setGeometry(10, 40, 30, 24);
  auto* check = new QCheckBox(QStringLiteral("Check box with a long text"), &window);
  check->setGeometry(10, 80, 200, 24);
  auto* over = new QPushButton(QStringLiteral("Over"), &window);
  // The check box spans x 10 to 210 and this button 100 to 220 on the same row, so they share 110
  // pixels.
  over->setGeometry(100, 80, 120, 24);  // on top of the check box
  auto* group = new QGroupBox(QStringLiteral("A group title that does not fit"), &window);
  group->setGeometry(10, 120, 60, 60);
  auto* outside = new QPushButton(QStringLiteral("Out"), group);
  // Coordinates are relative to the group: the button ends at 30 + 80 = 110, while the group is
  // only 60 wide.
  outside->setGeometry(30, 30, 80, 24);  // its right part is beyond the group's edge
  // Child widgets count as visible only once their window is shown.
  window.show();

  const std::vector<std::string> faults = AuditLayout(&window, "fixture");
  EXPECT_TRUE(Mentions(faults, "QLabel \"A label much wider than its room\" is cut off"));
  EXPECT_TRUE(Mentions(faults, "QPushButton \"&Restore the default folder\" is cut off"));
  EXPECT_TRUE(Mentions(faults, "QCheckBox \"Check box with a long text\" and QPushButton \"Over\" overlap"));
  EXPECT_TRUE(Mentions(faults, "the title of QGroupBox \"A group title that does not fit\" is cut off"));
  EXPECT_TRUE(Mentions(faults, "QPushButton \"Out\" reaches out of its QGroupBox"));
  // rfind with position 0 matches only at the start, so each fault must begin with the name passed
  // to the audit.
  for (const std::string& fault : faults) EXPECT_EQ(fault.rfind("fixture: ", 0), 0u) << fault;
}

TEST(LayoutAudit, FindsNothingInAWindowItsLayoutPlaced) {
  QDialog window;
  auto* column = new QVBoxLayout(&window);
  column->addWidget(new QLabel(QStringLiteral("Log f&older:"), &window));
  column->addWidget(new QCheckBox(QStringLiteral("Write the &connection log"), &window));
  auto* group = new QGroupBox(QStringLiteral("Session logs"), &window);
  auto* inner = new QVBoxLayout(group);
  inner->addWidget(new QPushButton(QStringLiteral("&Open folder"), group));
  column->addWidget(group);
  auto* wrapped = new QLabel(QStringLiteral("A long hint that wraps over several lines when the window is narrow."), &window);
  // The label may now be narrower than its text on one line, and the audit must not take that for
  // a cut.
  wrapped->setWordWrap(true);
  column->addWidget(wrapped);
  window.show();
  EXPECT_EQ(AuditLayout(&window, "fixture"), std::vector<std::string>{});
}
}  // namespace
