// pelorn-screenshot: opens a dialog template, or a sheet of page templates, on Qt's
// offscreen platform (unless a display is given) and writes what it shows to a PNG.
//   pelorn-screenshot --sheet 9001,9002 --page 0 --help 9 -o sheet.png
//   pelorn-screenshot --dialog 9003 -o dialog.png
#include <CLI/CLI.hpp>

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/ComboBox.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/shared_ui/ZrThemeListCtrl.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include "support/ui/TestTemplates.h"

namespace {
using namespace pelorn::test;

// A page of the built-in test templates with sample values, so the picture shows a page in
// use; any other template is shown as it is built.
class SamplePage : public CAdvPropertyPage {
 public:
  explicit SamplePage(UINT id) : CAdvPropertyPage(id) {}
  BOOL OnInitDialog() override {
    CAdvPropertyPage::OnInitDialog();
    if (m_nIDTemplate == kGeneralPageTemplate) FillGeneral();
    if (m_nIDTemplate == kNetworkPageTemplate) FillNetwork();
    return TRUE;
  }

 private:
  void FillGeneral() {
    SetDlgItemText(kIdBufferLines, u"5000");
    CheckDlgButton(kIdConfirmExit, BST_CHECKED);
    m_start.SubclassDlgItem(kIdStartMode, this);
    for (const char16_t* text : {u"Nothing", u"Last sessions", u"A session group"}) m_start.AddString(text);
    m_start.SetCurSel(1);
    m_sessions.SubclassDlgItem(kIdSessions, this);
    m_sessions.InsertColumn(0, u"Session", LVCFMT_LEFT, 150);
    m_sessions.InsertColumn(1, u"Folder", LVCFMT_LEFT, 120);
    const char16_t* rows[][2] = {{u"build-server.pln", u"Work"}, {u"router.pln", u"Home"}};
    for (const auto& row : rows) {
      const int i = m_sessions.InsertItem(m_sessions.GetItemCount(), row[0]);
      m_sessions.SetItemText(i, 1, row[1]);
    }
    m_sessions.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  void FillNetwork() {
    SetDlgItemText(kIdTimeout, u"30");
    CheckRadioButton(kIdProtocolSsh, kIdProtocolTelnet, kIdProtocolSsh);
  }
  CComboBox m_start;
  CZrThemeListCtrl m_sessions;
};

// The window's picture inside a plain frame with a title bar (caption and close box), as a
// window manager would draw it; the offscreen platform draws none.
QImage Framed(QWidget* window) {
  const QPixmap client = window->grab();
  const int title = 30;
  const int border = 1;
  QImage image(client.width() + 2 * border, client.height() + title + border, QImage::Format_ARGB32);
  const QPalette palette = window->palette();
  image.fill(palette.color(QPalette::Mid));
  QPainter painter(&image);
  painter.fillRect(border, border, client.width(), title - border, palette.color(QPalette::Window).darker(108));
  QFont font = window->font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(palette.color(QPalette::WindowText));
  painter.drawText(QRect(12, border, client.width() - 60, title - border), Qt::AlignVCenter | Qt::AlignLeft,
                   window->windowTitle());
  // The close box: a cross at the right of the title bar.
  const QPoint centre(client.width() - 16, title / 2);
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1.4));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawLine(centre + QPoint(-5, -5), centre + QPoint(5, 5));
  painter.drawLine(centre + QPoint(-5, 5), centre + QPoint(5, -5));
  painter.drawPixmap(border, title, client);
  return image;
}

// Grabs the modal window once it is shown and closes it.
void CaptureWhenShown(const std::string& path, bool& saved) {
  QTimer::singleShot(50, [path, &saved] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) return;
    saved = Framed(window).save(QString::fromStdString(path), "PNG");
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->done(IDCANCEL);
  });
}

bool KnownTemplates(const std::vector<unsigned>& ids) {
  for (unsigned id : ids) {
    if (!pelorn::ui::FindDialogTemplate(id)) {
      std::fprintf(stderr, "pelorn-screenshot: no dialog template %u\n", id);
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Renders a dialog or a sheet of pages to a PNG"};
  std::vector<unsigned> sheet;
  unsigned dialogId = 0;
  int activePage = 0;
  std::string helpSection;
  std::string caption = "Options";
  std::string output;
  bool dark = false;
  auto* sheetOption = cli.add_option("--sheet", sheet, "page templates of a sheet")->delimiter(',');
  cli.add_option("--dialog", dialogId, "a dialog template")->excludes(sheetOption);
  cli.add_option("--page", activePage, "the page shown first (0-based)");
  cli.add_option("--help-section", helpSection, "help section of the pages (shows the help button)");
  cli.add_option("--caption", caption, "caption of the sheet");
  cli.add_flag("--dark", dark, "the dark theme");
  cli.add_option("-o,--output", output, "PNG file to write")->required();
  CLI11_PARSE(cli, argc, argv);

  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  pelorn::test::RegisterTestTemplates();
  CZrVisualManagerWindows::GetThis()->SetDarkTheme(dark);

  bool saved = false;
  if (!sheet.empty()) {
    if (!KnownTemplates(sheet)) return 2;
    std::vector<std::unique_ptr<CAdvPropertyPage>> pages;
    CAdvPropertySheet window(pelorn::FromUtf8(caption));
    window.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    for (unsigned id : sheet) {
      pages.push_back(std::make_unique<SamplePage>(id));
      pages.back()->m_strHelpSection = pelorn::FromUtf8(helpSection);
      window.AddPage(pages.back().get());
    }
    window.SetActivePage(activePage);
    CaptureWhenShown(output, saved);
    window.DoModal();
  } else if (dialogId != 0) {
    if (!KnownTemplates({dialogId})) return 2;
    CAdvDialog window(dialogId);
    window.m_strHelpSection = pelorn::FromUtf8(helpSection);
    CaptureWhenShown(output, saved);
    window.DoModal();
  } else {
    std::fprintf(stderr, "pelorn-screenshot: give --sheet or --dialog\n");
    return 2;
  }
  if (!saved) {
    std::fprintf(stderr, "pelorn-screenshot: could not write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
