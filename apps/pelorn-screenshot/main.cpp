// pelorn-screenshot: opens a dialog template, or a sheet of page templates, on Qt's
// offscreen platform (unless a display is given) and writes what it shows to a PNG. A
// template with a registered sample (DialogSample.h) is shown with its sample content.
//   pelorn-screenshot --sheet 9001,9002 --page 0 --help-section 9 -o sheet.png
//   pelorn-screenshot --dialog 9003 -o dialog.png
//   pelorn-screenshot --dialog 404 --sample key -o key.png   (a named sample of a template)
//   pelorn-screenshot --pane listing -o pane.png   (the file manager pane: listing, menu,
//                                                   empty, transfer)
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
#include <pelorn/platform/ServiceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Catalogue.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include "PanePictures.h"
#include "support/ui/PseudoLocale.h"
#include "support/ui/TestTemplates.h"

namespace {
using namespace pelorn::test;

// The registered sample of template `id` when it is a `Window`, else a bare `Bare`.
template <class Window, class Bare>
std::unique_ptr<Window> SampleOrBare(unsigned id, const std::string& variant = {}) {
  std::unique_ptr<CWnd> sample = pelorn::ui::MakeDialogSample(id, variant);
  if (auto* window = dynamic_cast<Window*>(sample.get())) {
    sample.release();
    return std::unique_ptr<Window>(window);
  }
  return std::make_unique<Bare>(id);
}

// The window's picture inside a plain frame with a title bar (caption and close box), as a
// window manager would draw it; the offscreen platform draws none.
QImage Framed(QWidget* window) {
  const QPixmap client = window->grab();
  // At a scale above 1 the grab holds more pixels than the window's size: the frame is drawn
  // in the window's units at the same scale, so the picture shows the window as it is.
  const qreal ratio = client.devicePixelRatio();
  const QSize size = (QSizeF(client.size()) / ratio).toSize();
  const int title = 30;
  const int border = 1;
  QImage image(QSize(size.width() + 2 * border, size.height() + title + border) * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  const QPalette palette = window->palette();
  image.fill(palette.color(QPalette::Mid));
  QPainter painter(&image);
  painter.fillRect(border, border, size.width(), title - border, palette.color(QPalette::Window).darker(108));
  QFont font = window->font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(palette.color(QPalette::WindowText));
  painter.drawText(QRect(12, border, size.width() - 60, title - border), Qt::AlignVCenter | Qt::AlignLeft,
                   window->windowTitle());
  // The close box: a cross at the right of the title bar.
  const QPoint centre(size.width() - 16, title / 2);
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
  std::string variant;
  std::string pane;
  std::string language;
  auto* sheetOption = cli.add_option("--sheet", sheet, "page templates of a sheet")->delimiter(',');
  auto* dialogOption = cli.add_option("--dialog", dialogId, "a dialog template")->excludes(sheetOption);
  cli.add_option("--pane", pane, "a picture of the file manager pane: listing, menu, empty, transfer, filter")
      ->excludes(sheetOption)
      ->excludes(dialogOption);
  cli.add_option("--page", activePage, "the page shown first (0-based)");
  cli.add_option("--help-section", helpSection, "help section of the pages (shows the help button)");
  cli.add_option("--caption", caption, "caption of the sheet");
  cli.add_flag("--dark", dark, "the dark theme");
  cli.add_option("--sample", variant, "the named sample of a dialog template shown in another mode");
  cli.add_option("--language", language, "the language of the texts (de), from the catalogues of this build, or pseudo");
  cli.add_option("-o,--output", output, "PNG file to write")->required();
  CLI11_PARSE(cli, argc, argv);

  // Its pictures use the library's services (the pane's dates and icons, the font lists): a
  // module missing from the build is told in one line, not met halfway through a picture.
  if (std::string why; !pelorn::LoadEveryServiceModule(&why)) {
    std::fprintf(stderr, "pelorn-screenshot: %s\n", why.c_str());
    return 1;
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  pelorn::ui::InstallPromptRouting();
  QApplication::setStyle(QStringLiteral("Fusion"));
  pelorn::test::RegisterTestTemplates();
  // "pseudo": every text accented and 40 % longer, for looking at what a long language does.
  static pelorn::test::CPseudoLocaleModule pseudo;
  if (language == "pseudo") {
    AfxSetResourceModule(&pseudo);
  } else if (!language.empty()) {
    pelorn::ui::SetCatalogueFolder(QStringLiteral(PELORN_BUILD_CATALOGUES));
    if (pelorn::ui::InstallLanguage({language}) != language) {
      std::fprintf(stderr, "pelorn-screenshot: no catalogue for \"%s\" in %s\n", language.c_str(), PELORN_BUILD_CATALOGUES);
      return 2;
    }
  }
  CZrVisualManagerWindows::GetThis()->SetDarkTheme(dark);

  bool saved = false;
  if (!pane.empty()) {
    if (!pelorn::screenshot::IsPanePicture(pane)) {
      std::fprintf(stderr, "pelorn-screenshot: no pane picture \"%s\"\n", pane.c_str());
      return 2;
    }
    saved = pelorn::screenshot::RenderPanePicture(pane, output);
  } else if (!sheet.empty()) {
    if (!KnownTemplates(sheet)) return 2;
    std::vector<std::unique_ptr<CAdvPropertyPage>> pages;
    CAdvPropertySheet window(pelorn::FromUtf8(caption));
    window.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    for (unsigned id : sheet) {
      pages.push_back(SampleOrBare<CAdvPropertyPage, CAdvPropertyPage>(id));
      pages.back()->m_strHelpSection = pelorn::FromUtf8(helpSection);
      window.AddPage(pages.back().get());
    }
    window.SetActivePage(activePage);
    CaptureWhenShown(output, saved);
    window.DoModal();
  } else if (dialogId != 0) {
    if (!KnownTemplates({dialogId})) return 2;
    if (!variant.empty() && !pelorn::ui::MakeDialogSample(dialogId, variant)) {
      std::fprintf(stderr, "pelorn-screenshot: dialog template %u has no sample \"%s\"\n", dialogId,
                   variant.c_str());
      return 2;
    }
    std::unique_ptr<CDialog> window = SampleOrBare<CDialog, CAdvDialog>(dialogId, variant);
    if (auto* adv = dynamic_cast<CAdvDialog*>(window.get()); adv && !helpSection.empty())
      adv->m_strHelpSection = pelorn::FromUtf8(helpSection);
    CaptureWhenShown(output, saved);
    window->DoModal();
  } else {
    std::fprintf(stderr, "pelorn-screenshot: give --sheet, --dialog or --pane\n");
    return 2;
  }
  if (!saved) {
    std::fprintf(stderr, "pelorn-screenshot: could not write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
