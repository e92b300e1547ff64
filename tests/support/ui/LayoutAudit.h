#pragma once
// Checks that an open window shows every text whole and no control over another: what a
// longer translation or a right-to-left layout breaks first.
#include <QWidget>
#include <string>
#include <vector>

namespace pelorn::test {
// The faults of the window as laid out now, one readable line each: a label, button, check
// box, radio button or group title narrower (or a wrapped label lower) than its text needs;
// two shown controls of one parent that overlap; a control that reaches out of its parent.
std::vector<std::string> AuditLayout(QWidget* window, const std::string& where);
}  // namespace pelorn::test
