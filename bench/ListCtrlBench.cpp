// Filling a list control with 10,000 rows of three columns and sorting it by its item data
// through a comparison callback, beside QStandardItemModel filled with the same rows and
// sorted on a data role. Both run on the offscreen platform; nothing is painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include "RatioReporter.h"

namespace {
constexpr int kRows = 10000;
struct Row {
  std::u16string name;
  std::u16string size;
  LPARAM key;
};
std::vector<Row> g_rows;

void MakeRows() {
  // A fixed seed gives both lists the same rows on every run. Keys range from 0 to 99999 and may
  // repeat.
  std::mt19937 random(7);
  for (int i = 0; i < kRows; ++i) {
    const int key = static_cast<int>(random() % 100000);
    std::string name = "file-" + std::to_string(key) + ".txt";
    std::string size = std::to_string(key * 13);
    // Widening character by character is correct only because these texts are plain ASCII.
    g_rows.push_back({std::u16string(name.begin(), name.end()), std::u16string(size.begin(), size.end()), key});
  }
}

// Ours creates its dialog by the id 9901 and attaches to the list by 9902, so the numbers must
// agree with those there.
const pelorn::ui::DialogTemplate kTemplate{9901, u"Bench", [](CTemplateBuilder& b) { b.List(9902); }};

// Compares instead of subtracting, because the difference of two LPARAM values may not fit in an
// int.
int ByKey(LPARAM a, LPARAM b, LPARAM) { return a < b ? -1 : a > b ? 1 : 0; }

void Ours(benchmark::State& state, bool sort) {
  for (auto _ : state) {
    // The dialog and its list are created and destroyed within each pass, so that cost is
    // included.
    CDialog dialog;
    dialog.Create(9901);
    CListCtrl list;
    list.SubclassDlgItem(9902, &dialog);
    list.InsertColumn(0, u"Name");
    list.InsertColumn(1, u"Size");
    // Redrawing stays off, as the control is discarded at the end of the pass.
    list.SetRedraw(FALSE);
    for (const Row& r : g_rows) {
      // Appends at the end; the returned index addresses the row for its other column and its key.
      const int i = list.InsertItem(list.GetItemCount(), r.name);
      list.SetItemText(i, 1, r.size);
      list.SetItemData(i, r.key);
    }
    if (sort) list.SortItems(&ByKey, 0);
    benchmark::DoNotOptimize(list.GetItemCount());
  }
}

void QtModel(benchmark::State& state, bool sort) {
  for (auto _ : state) {
    QStandardItemModel model(0, 2);
    // Sorts by the number stored under this role, not by the shown text. The setData call below
    // must use the same role.
    model.setSortRole(Qt::UserRole + 1);
    for (const Row& r : g_rows) {
      auto* name = new QStandardItem(QString::fromStdU16String(r.name));
      name->setData(static_cast<qlonglong>(r.key), Qt::UserRole + 1);
      // The model takes ownership of the items, so nothing is deleted here.
      model.appendRow({name, new QStandardItem(QString::fromStdU16String(r.size))});
    }
    if (sort) model.sort(0);
    benchmark::DoNotOptimize(model.rowCount());
  }
}
}  // namespace

// PrintRatios looks for these names, split at the slash, so keep them in step with main.
BENCHMARK_CAPTURE(Ours, fill, false)->Name("pelorn/fill")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtModel, fill, false)->Name("QStandardItemModel/fill")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, fill_sort, true)->Name("pelorn/fill+sort")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtModel, fill_sort, true)->Name("QStandardItemModel/fill+sort")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Must come before QApplication, which chooses its platform plugin when constructed.
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  MakeRows();
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("pelorn", {"QStandardItemModel"}, {"fill", "fill+sort"});
  benchmark::Shutdown();
  return 0;
}
