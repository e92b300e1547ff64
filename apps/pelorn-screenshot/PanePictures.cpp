#include "PanePictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <fcntl.h>

#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/Text.h>

#include "LocalFileHost.h"

namespace pelorn::screenshot {
namespace {
namespace fs = std::filesystem;

// A small project folder: a few folders, sources, a link and an archive, at fixed times.
void MakeSampleFolder(const fs::path& root) {
  for (const char* folder : {"docs", "src", "tests", ".git"}) fs::create_directories(root / folder);
  const std::pair<const char*, std::size_t> files[] = {
      {"README.md", 2310}, {"CMakeLists.txt", 1204}, {"release-2.4.tar.gz", 5'482'113}, {"notes.txt", 388},
      {"deploy.sh", 911}, {"logo.png", 48'220}, {"server.log", 1'204'551},
  };
  for (const auto& [name, size] : files) {
    std::ofstream(root / name, std::ios::binary) << std::string(size, 'x');
  }
  fs::permissions(root / "deploy.sh", fs::perms::owner_exec, fs::perm_options::add);
  fs::create_symlink("README.md", root / "LATEST.md");
  const timespec stamp[2] = {{1'734'000'000, 0}, {1'734'000'000, 0}};
  // Stamping comes after the writes, because writing a file moves its time again.
  // AT_SYMLINK_NOFOLLOW stamps LATEST.md itself; without it the call would reach README.md through
  // the link.
  for (const auto& entry : fs::directory_iterator(root))
    utimensat(AT_FDCWD, entry.path().c_str(), stamp, AT_SYMLINK_NOFOLLOW);
}

bool Save(const QImage& image, const std::string& path) { return image.save(QString::fromStdString(path), "PNG"); }
}  // namespace

bool IsPanePicture(const std::string& name) {
  return name == "listing" || name == "menu" || name == "empty" || name == "transfer" || name == "filter";
}

bool RenderPanePicture(const std::string& name, const std::string& path) {
  QTemporaryDir folder;
  const fs::path root = fs::path(folder.path().toStdString()) / "www";
  fs::create_directories(root);
  MakeSampleFolder(root);
  if (name == "filter") {
    // An ignore list of the picture's own, in settings folders of its own: the user's are
    // never written. Nothing may have placed the settings folder elsewhere before.
    const std::string settings = folder.path().toStdString() + "/settings";
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
      const std::string place = settings + "/" + variable;
      fs::create_directories(place);
      setenv(variable, place.c_str(), 1);
    }
    if (!ToUtf8(IgnoreFilePath()).starts_with(settings)) return false;
    if (!SaveIgnoreFile(IgnoreFilePath(), {{u"\\.log$"}, {u"\\.tar\\.gz$"}})) return false;
  }

  CFileManagerWrapper pane;
  if (!pane.Create(nullptr, 1)) return false;
  QWidget* widget = pane.GetSafeWidget();
  // The menu's picture is taller: the whole menu fits below the point it opens at.
  widget->resize(640, name == "menu" ? 370 : 300);
  widget->show();
  host::LocalFileHost host(pane, root.string(), host::HostWorker::Mode::Inline);
  host.ListFolder();
  pane.m_wndList.SetCurrentFolderTitle(u"/srv/www");
  CFileManagerListCtrl& list = pane.m_wndList;
  auto select = [&list](const std::u16string& name, bool focus) {
    const UINT state = LVIS_SELECTED | (focus ? LVIS_FOCUSED : 0u);
    list.SetItemState(list.FindItemCaseSensitive(name), state, state);
  };
  QApplication::processEvents();

  if (name == "empty") {
    pane.ShowFMListCtrl(FALSE);
    return Save(widget->grab().toImage(), path);
  }
  if (name == "transfer") {
    select(u"release-2.4.tar.gz", true);
    pane.SetProgressBySize(u"/srv/www/release-2.4.tar.gz", 5'482'113ull * 62 / 100);
    QApplication::processEvents();
    return Save(widget->grab().toImage(), path);
  }
  if (name == "filter") {
    // "e" typed in the list: the box opens with it, the rows narrow, the line below counts.
    list.SetFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
    QApplication::sendEvent(QApplication::focusWidget(), &key);
    QApplication::processEvents();
    select(u"README.md", true);
    QApplication::processEvents();
    return Save(widget->grab().toImage(), path);
  }
  select(u"README.md", true);
  select(u"notes.txt", false);
  if (name == "listing") return Save(widget->grab().toImage(), path);

  // The context menu over the pane, where a right-click on the selection would open it.
  QImage image = widget->grab().toImage();
  bool saved = false;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QPainter painter(&image);
    painter.drawPixmap(180, 60, menu->grab());
    painter.end();
    saved = Save(image, path);
    menu->close();
  });
  const QPoint at = widget->mapToGlobal(QPoint(180, 60));
  list.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(at.x(), at.y()));
  return saved;
}

}  // namespace pelorn::screenshot
