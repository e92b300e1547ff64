// Opening a local folder of 100,000 files in the file manager pane through the local host
// (one shared-memory block per entry, the list filled and sorted) up to its first painted
// frame, beside QFileSystemModel in a QTreeView listing and sorting the same folder up to its
// first complete frame. Both offscreen. The same listing without the handoff shows what the
// handoff's one block per entry costs.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdlib>
#include <memory>
#include <string>

#include <vector>

#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/file_manager/LocalFolder.h>

#include "LocalFileHost.h"
#include "RatioReporter.h"

namespace {
constexpr int kFiles = 100000;
QTemporaryDir* g_folder = nullptr;

std::string Folder() { return g_folder->path().toStdString(); }

void MakeFolder() {
  g_folder = new QTemporaryDir;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = Folder() + "/report-" + std::to_string(i * 7919 % kFiles) + (i % 3 ? ".txt" : ".log");
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) close(fd);
  }
}

void Pane(benchmark::State& state) {
  for (auto _ : state) {
    CFileManagerWrapper pane;
    pane.Create(nullptr, 1);
    pane.GetSafeWidget()->resize(800, 600);
    pane.GetSafeWidget()->show();
    pelorn::host::LocalFileHost host(pane, Folder(), pelorn::host::HostWorker::Mode::Inline);
    host.ListFolder();
    const QImage frame = pane.GetSafeWidget()->grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    if (pane.m_wndList.GetItemCount() != kFiles) state.SkipWithError("not every file was listed");
  }
}

// The same listing without the shared-memory handoff: the entries go into the list directly,
// to tell the list's own part from the handoff's.
void PaneDirect(benchmark::State& state) {
  for (auto _ : state) {
    CFileManagerWrapper pane;
    pane.Create(nullptr, 1);
    pane.GetSafeWidget()->resize(800, 600);
    pane.GetSafeWidget()->show();
    CFileManagerListCtrl& list = pane.m_wndList;
    std::vector<pelorn::LocalEntry> entries;
    pelorn::ReadLocalFolder(Folder(), entries);
    list.SetRedraw(FALSE);
    list.ClearList();
    list.SetCurrentFolderTitle(u"/");
    for (const pelorn::LocalEntry& entry : entries) list.AddFileItem(entry.Name(), entry.Attributes());
    list.Sort();
    list.SetRedraw(TRUE);
    const QImage frame = pane.GetSafeWidget()->grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    if (list.GetItemCount() != kFiles) state.SkipWithError("not every file was listed");
  }
}

void FileSystemModel(benchmark::State& state) {
  for (auto _ : state) {
    QFileSystemModel model;
    QTreeView view;
    view.setModel(&model);
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::AscendingOrder);
    view.resize(800, 600);
    view.show();
    const QModelIndex root = model.setRootPath(g_folder->path());
    view.setRootIndex(root);
    QElapsedTimer waited;
    waited.start();
    while (model.rowCount(root) < kFiles && waited.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    const QImage frame = view.grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    if (model.rowCount(root) != kFiles) state.SkipWithError("not every file was listed");
  }
}
}  // namespace

BENCHMARK(Pane)->Name("pelorn/open-100k")->Unit(benchmark::kMillisecond);
BENCHMARK(PaneDirect)->Name("pelorn-without-handoff/open-100k")->Unit(benchmark::kMillisecond);
BENCHMARK(FileSystemModel)->Name("QFileSystemModel/open-100k")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  MakeFolder();
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("pelorn", {"QFileSystemModel", "pelorn-without-handoff"}, {"open-100k"});
  benchmark::Shutdown();
  delete g_folder;
  return 0;
}
