// The peer of `pelorn-demo --folder DIR --picture FILE` for whole-process timing: a
// QFileSystemModel in a QTreeView lists and sorts DIR, and its first complete frame is
// written to FILE as PNG (offscreen).
#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIR FILE\n", argv[0]);
    return 2;
  }
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::error_code error;
  const auto expected = static_cast<int>(std::distance(std::filesystem::directory_iterator(argv[1], error), {}));
  QFileSystemModel model;
  QTreeView view;
  view.setModel(&model);
  view.setSortingEnabled(true);
  view.sortByColumn(0, Qt::AscendingOrder);
  view.resize(800, 600);
  view.show();
  const QModelIndex root = model.setRootPath(QString::fromLocal8Bit(argv[1]));
  view.setRootIndex(root);
  QElapsedTimer waited;
  waited.start();
  while (model.rowCount(root) < expected && waited.elapsed() < 600000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  QApplication::processEvents();
  return view.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
