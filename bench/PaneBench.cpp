// Opening a local folder in the file manager pane through the local host (the entries handed
// to the list in the process, the list filled and sorted) up to its first painted frame,
// beside QFileSystemModel in a QTreeView listing and sorting the same folder up to its first
// complete frame, at 10,000 and 100,000 files (and 1,000,000 with PELORN_BENCH_MILLION=1).
// Both offscreen. Then one keystroke of the filter box at 100,000 rows beside a
// QSortFilterProxyModel narrowing the same names in a QTreeView, and the heap each keeps
// per entry once the folder is shown.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerWrapper.h>

#include "LocalFileHost.h"
#include "RatioReporter.h"

namespace {
std::map<int, std::unique_ptr<QTemporaryDir>> g_folders;

std::string FileName(int i, int files) {
  return "report-" + std::to_string(static_cast<long long>(i) * 7919 % files) + (i % 3 ? ".txt" : ".log");
}

// A folder of `files` empty files, made once.
QString Folder(int files) {
  auto& folder = g_folders[files];
  if (!folder) {
    folder = std::make_unique<QTemporaryDir>();
    const std::string path = folder->path().toStdString();
    for (int i = 0; i < files; ++i) {
      const int fd = open((path + "/" + FileName(i, files)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      if (fd >= 0) close(fd);
    }
  }
  return folder->path();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

struct OpenPane {
  CFileManagerWrapper pane;
  std::unique_ptr<pelorn::host::LocalFileHost> host;
  explicit OpenPane(const QString& folder) {
    pane.Create(nullptr, 1);
    pane.GetSafeWidget()->resize(800, 600);
    pane.GetSafeWidget()->show();
    host = std::make_unique<pelorn::host::LocalFileHost>(pane, folder.toStdString(), pelorn::host::HostWorker::Mode::Inline);
    host->ListFolder();
  }
};

void Pane(benchmark::State& state, int files) {
  const QString folder = Folder(files);
  for (auto _ : state) {
    OpenPane open(folder);
    const QImage frame = open.pane.GetSafeWidget()->grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    if (open.pane.m_wndList.GetItemCount() != files) state.SkipWithError("not every file was listed");
  }
}

struct PeerView {
  QFileSystemModel model;
  QTreeView view;
  QModelIndex root;
  explicit PeerView(const QString& folder, int files) {
    view.setModel(&model);
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::AscendingOrder);
    view.resize(800, 600);
    view.show();
    root = model.setRootPath(folder);
    view.setRootIndex(root);
    QElapsedTimer waited;
    waited.start();
    while (model.rowCount(root) < files && waited.elapsed() < 600000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
  }
};

void FileSystemModel(benchmark::State& state, int files) {
  const QString folder = Folder(files);
  for (auto _ : state) {
    PeerView peer(folder, files);
    const QImage frame = peer.view.grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    if (peer.model.rowCount(peer.root) != files) state.SkipWithError("not every file was listed");
  }
}

// What is typed, one letter more each time, then again from the start.
const char16_t* const kTyped[] = {u"r", u"re", u"rep", u"repo", u"report-1", u"report-12", u"report-123", u"report-1234"};
constexpr int kTypedCount = sizeof kTyped / sizeof kTyped[0];

void FilterKeystroke(benchmark::State& state) {
  OpenPane open(Folder(100000));
  int i = 0;
  for (auto _ : state) {
    open.pane.m_wndList.SetFilter(kTyped[i++ % kTypedCount]);
    open.pane.GetSafeWidget()->repaint();
  }
}

void ProxyKeystroke(benchmark::State& state) {
  QStandardItemModel names;
  for (int i = 0; i < 100000; ++i) names.appendRow(new QStandardItem(QString::fromStdString(FileName(i, 100000))));
  QSortFilterProxyModel proxy;
  proxy.setSourceModel(&names);
  proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
  QTreeView view;
  view.setUniformRowHeights(true);
  view.setModel(&proxy);
  view.resize(800, 600);
  view.show();
  QApplication::processEvents();
  int i = 0;
  for (auto _ : state) {
    proxy.setFilterFixedString(QString::fromStdU16String(kTyped[i++ % kTypedCount]));
    view.repaint();
  }
}

// The heap each keeps per entry while the folder is shown (after its first frame).
void MemoryPerEntry(int files) {
  const QString folder = Folder(files);
  malloc_trim(0);
  std::size_t before = HeapInUse();
  double ours = 0, peer = 0;
  {
    OpenPane open(folder);
    open.pane.GetSafeWidget()->grab();
    ours = static_cast<double>(HeapInUse() - before) / files;
  }
  malloc_trim(0);
  before = HeapInUse();
  {
    PeerView view(folder, files);
    view.view.grab();
    peer = static_cast<double>(HeapInUse() - before) / files;
  }
  std::printf("heap per entry at %d: pelorn %.0f bytes, QFileSystemModel %.0f bytes (peer / pelorn %.2fx)\n", files,
              ours, peer, ours > 0 ? peer / ours : 0.0);
}
}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const bool million = std::getenv("PELORN_BENCH_MILLION") != nullptr;
  std::vector<std::string> cases = {"open-10k", "open-100k"};
  if (million) cases.push_back("open-1m");
  for (const auto& [files, name] : std::vector<std::pair<int, std::string>>{{10000, "10k"}, {100000, "100k"}, {1000000, "1m"}}) {
    if (files == 1000000 && !million) continue;
    benchmark::RegisterBenchmark(("pelorn/open-" + name).c_str(), [files = files](benchmark::State& state) { Pane(state, files); })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("QFileSystemModel/open-" + name).c_str(), [files = files](benchmark::State& state) { FileSystemModel(state, files); })->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("pelorn/filter-keystroke-100k", FilterKeystroke)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("QSortFilterProxyModel/filter-keystroke-100k", ProxyKeystroke)->Unit(benchmark::kMillisecond);
  cases.push_back("filter-keystroke-100k");
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("pelorn", {"QFileSystemModel", "QSortFilterProxyModel"}, cases);
  MemoryPerEntry(100000);
  benchmark::Shutdown();
  g_folders.clear();
  return 0;
}
