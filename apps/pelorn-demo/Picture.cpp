#include "Picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDialog>
#include <QPainter>
#include <QTabBar>
#include <QTimer>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandList.h>

#include "DemoWindow.h"
#include "TerminalView.h"

namespace pelorn::demo {
namespace fs = std::filesystem;

std::unique_ptr<CQuickCommandList> MakeSampleQuickSet() {
  auto set = std::make_unique<CQuickCommandList>();
  // Sets what the samples have in common, then lets fill add the fields that suit the command's
  // type. Since fill runs last, it could also override the common ones.
  auto add = [&set](const char16_t* label, int type, auto fill) {
    CQuickCommand command;
    command.m_strLabel = label;
    command.m_nType = type;
    command.m_bVisible = 1;
    fill(command);
    set->Add(command);
  };
  add(u"List files", 1, [](CQuickCommand& c) {
    c.m_strText = u"ls -l";
    c.m_bAppendCR = 1;
  });
  add(u"Disk usage", 1, [](CQuickCommand& c) {
    c.m_strText = u"df -h";
    c.m_bAppendCR = 1;
    c.m_strDescription = u"Free space of every mounted file system";
  });
  add(u"Tail syslog", 1, [](CQuickCommand& c) {
    c.m_strText = u"tail -f /var/log/syslog";
    c.m_bAppendCR = 1;
  });
  add(u"Deploy", 2, [](CQuickCommand& c) {
    c.m_strScriptPath = u"deploy.sh";
    c.m_strParameter = u"--dry-run";
  });
  add(u"Notes", 3, [](CQuickCommand& c) {
    c.m_strCommand = u"xdg-open";
    c.m_strParameter = u"notes.txt";
  });
  add(u"Clear", 0, [](CQuickCommand& c) {
    c.m_nID = 32833;  // ID_EDIT_CLEAR_SCREEN
    c.m_strText = u"ID_EDIT_CLEAR_SCREEN";
  });
  return set;
}

void MakeSampleFolder(const std::string& rootText) {
  const fs::path root(rootText);
  for (const char* folder : {"Documents", "Downloads", "projects", "scripts", ".ssh"}) fs::create_directories(root / folder);
  const std::pair<const char*, std::size_t> files[] = {
      {"notes.txt", 1'422}, {"backup-2026-12.tar.gz", 18'204'331}, {"deploy.sh", 742},
      {"todo.md", 512},     {"server.log", 644'021},               {"photo.jpg", 2'310'554},
  };
  // Each file is filled with as many bytes as its listed size, so the pane shows believable sizes.
  // The temporary stream is closed at the end of the statement, before the time stamps are set.
  for (const auto& [name, size] : files) std::ofstream(root / name, std::ios::binary) << std::string(size, 'x');
  // One fixed access and modification time keeps the dates in the pane the same from run to run.
  // It is set last because writing a file would change its time again. Only the root's direct
  // entries are stamped, and a link is stamped itself rather than its target.
  const timespec stamp[2] = {{1'766'000'000, 0}, {1'766'000'000, 0}};
  for (const auto& entry : fs::directory_iterator(root))
    utimensat(AT_FDCWD, entry.path().c_str(), stamp, AT_SYMLINK_NOFOLLOW);
}

bool RenderWindowPicture(DemoWindow& window, const std::string& path, bool withOptions) {
  // At its usual size: the offscreen screen (800x800) would make the window smaller.
  window.resize(DemoWindow::UsualSize());
  window.show();
  // A selection in the terminal, as a person would make before searching the web.
  TerminalView& terminal = window.Terminal();
  const int at = terminal.toPlainText().indexOf(QStringLiteral("connection refused"));
  if (at >= 0) {
    QTextCursor cursor = terminal.textCursor();
    cursor.setPosition(at);
    cursor.setPosition(at + 18, QTextCursor::KeepAnchor);
    terminal.setTextCursor(cursor);
  }
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  // The picture shows the folder listed: the host's worker reads it meanwhile (a large folder
  // takes a while; a server that does not answer is given up on after a minute).
  QElapsedTimer waited;
  waited.start();
  while (window.Host() && window.Host()->Busy() && waited.elapsed() < 60000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  QImage image = window.grab().toImage();
  if (!withOptions) return image.save(QString::fromStdString(path), "PNG");

  bool saved = false;
  QTimer::singleShot(100, [&] {
    QWidget* sheet = QApplication::activeModalWidget();
    if (!sheet) return;
    // The View page: the transparency the window previews while the sheet is open.
    if (auto* tabs = sheet->findChild<QTabBar*>()) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i).remove(u'&') == QStringLiteral("View")) tabs->setCurrentIndex(i);
      }
    }
    QApplication::processEvents();
    const QPixmap picture = sheet->grab();
    QPainter painter(&image);
    const QSize size = (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
    // The sheet in a frame with a title bar, as a window manager draws a dialog (the offscreen
    // platform draws none).
    constexpr int kTitle = 28;
    const QPoint topLeft((window.width() - size.width()) / 2,
                         std::max(kTitle + 8, (window.height() - size.height() + kTitle) / 2));
    const QRect frame(topLeft - QPoint(1, kTitle), size + QSize(2, kTitle + 1));
    painter.fillRect(frame.translated(5, 5), QColor(0, 0, 0, 60));
    const QPalette palette = sheet->palette();
    painter.fillRect(frame, palette.color(QPalette::Mid));
    painter.fillRect(QRect(frame.topLeft() + QPoint(1, 1), QSize(size.width(), kTitle - 1)),
                     palette.color(QPalette::Window).darker(108));
    QFont font = sheet->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRect(frame.left() + 12, frame.top(), size.width() - 24, kTitle), Qt::AlignVCenter | Qt::AlignLeft,
                     sheet->windowTitle());
    painter.drawPixmap(topLeft, picture);
    painter.end();
    saved = image.save(QString::fromStdString(path), "PNG");
    if (auto* dialog = qobject_cast<QDialog*>(sheet)) dialog->done(IDCANCEL);
  });
  window.OpenOptions();
  return saved;
}

}  // namespace pelorn::demo
