// The options sheet: from CGlobalOption::Configure to the first page shown, and from OK to the
// sheet closed, beside two plain Qt dialogs made directly with a tab widget of seven pages:
// "QDialog" with as many controls of each kind as the sheet shows, placeholders in one column
// (the floor), and "QDialog-replica" with the very controls the sheet shows, with their texts,
// items, group boxes and column titles (what the same window costs without the library's
// framework). Offscreen; the sheet runs under a private HOME, so no file of the user's is read
// or changed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <vector>
#include <string>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/settings/GlobalOption.h>

#include "RatioReporter.h"
#include "WindowReplica.h"

namespace {
enum Kind { kLabel, kEdit, kCheck, kRadio, kButton, kCombo, kList, kKinds };
int g_counts[kKinds] = {};  // what the sheet shows, counted on the first run
std::vector<pelorn::bench::ReplicaItem> g_replica;  // and the controls themselves

Kind KindOf(QWidget* w) {
  if (qobject_cast<QCheckBox*>(w)) return kCheck;
  if (qobject_cast<QRadioButton*>(w)) return kRadio;
  if (qobject_cast<QPushButton*>(w)) return kButton;
  if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) return kEdit;
  if (qobject_cast<QComboBox*>(w)) return kCombo;
  if (qobject_cast<QAbstractItemView*>(w)) return kList;
  if (qobject_cast<QLabel*>(w)) return kLabel;
  return kKinds;
}

void CountControls(QWidget* window) {
  for (int& n : g_counts) n = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const Kind kind = KindOf(w);
    if (kind != kKinds) ++g_counts[kind];
  }
}

// One run of the sheet: the time to the first page shown, or from OK to closed.
double RunSheet(bool open) {
  QElapsedTimer clock;
  double shown = 0;
  double pressed = 0;
  QTimer::singleShot(0, [&] {
    QWidget* sheet = QApplication::activeModalWidget();
    shown = clock.nsecsElapsed() / 1e9;
    if (!g_counts[kButton]) {
      CountControls(sheet);
      g_replica = pelorn::bench::ReadReplica(sheet);
    }
    for (QPushButton* b : sheet->findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("OK")) {
        pressed = clock.nsecsElapsed() / 1e9;
        b->click();
        return;
      }
    }
  });
  clock.start();
  CGlobalOption::GetInstance().Configure(nullptr);
  const double closed = clock.nsecsElapsed() / 1e9;
  return open ? shown : closed - pressed;
}

// A plain dialog: `fill` puts its controls into its column, then OK, Cancel and Help follow;
// it is shown, then accepted.
double RunDialog(bool open, const std::function<void(QVBoxLayout*)>& fill) {
  QElapsedTimer clock;
  double shown = 0;
  double pressed = 0;
  clock.start();
  auto* dialog = new QDialog;
  auto* layout = new QVBoxLayout(dialog);
  fill(layout);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QTimer::singleShot(0, [&] {
    shown = clock.nsecsElapsed() / 1e9;
    pressed = clock.nsecsElapsed() / 1e9;
    buttons->button(QDialogButtonBox::Ok)->click();
  });
  dialog->exec();
  delete dialog;
  const double closed = clock.nsecsElapsed() / 1e9;
  return open ? shown : closed - pressed;
}

// The floor: the same tabs and as many controls of each kind, placeholders in one column.
void FillPlainDialog(QVBoxLayout* layout) {
  auto* tabs = new QTabWidget(layout->parentWidget());
  layout->addWidget(tabs);
  auto* first = new QWidget;
  auto* column = new QVBoxLayout(first);
  tabs->addTab(first, QStringLiteral("General"));
  for (const char* title : {"Keyboard and Mouse", "Log", "View", "Security", "Update", "Advanced"})
    tabs->addTab(new QWidget, QString::fromUtf8(title));
  // The sheet's own buttons are counted with its controls.
  const int ownButtons = 3;
  for (int i = 0; i < g_counts[kLabel]; ++i) column->addWidget(new QLabel(QStringLiteral("Label")));
  for (int i = 0; i < g_counts[kEdit]; ++i) column->addWidget(new QLineEdit);
  for (int i = 0; i < g_counts[kCheck]; ++i) column->addWidget(new QCheckBox(QStringLiteral("Check")));
  for (int i = 0; i < g_counts[kRadio]; ++i) column->addWidget(new QRadioButton(QStringLiteral("Choice")));
  for (int i = ownButtons; i < g_counts[kButton]; ++i) column->addWidget(new QPushButton(QStringLiteral("Button")));
  for (int i = 0; i < g_counts[kCombo]; ++i) column->addWidget(new QComboBox);
  for (int i = 0; i < g_counts[kList]; ++i) column->addWidget(new QListWidget);
}

double RunPlainDialog(bool open) { return RunDialog(open, FillPlainDialog); }

// The very controls the sheet shows, made directly.
double RunReplica(bool open) {
  return RunDialog(open, [](QVBoxLayout* layout) { pelorn::bench::BuildReplica(g_replica, layout); });
}

void Sheet(benchmark::State& state, bool open) {
  for (auto _ : state) state.SetIterationTime(RunSheet(open));
}
void PlainDialog(benchmark::State& state, bool open) {
  if (!g_counts[kButton]) RunSheet(true);
  for (auto _ : state) state.SetIterationTime(RunPlainDialog(open));
}

void Replica(benchmark::State& state, bool open) {
  if (!g_counts[kButton]) RunSheet(true);
  for (auto _ : state) state.SetIterationTime(RunReplica(open));
}

void PrivateHome() {
  char pattern[] = "/tmp/pelorn-bench-XXXXXX";
  const std::string root = mkdtemp(pattern);
  setenv("HOME", root.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
  setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (root + "/etc").c_str(), 1);
}
}  // namespace

BENCHMARK_CAPTURE(Sheet, open, true)->Name("pelorn/open")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainDialog, open, true)->Name("QDialog/open")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replica, open, true)->Name("QDialog-replica/open")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sheet, close, false)->Name("pelorn/close")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainDialog, close, false)->Name("QDialog/close")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replica, close, false)->Name("QDialog-replica/close")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  PrivateHome();
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  CGlobalOption& record = CGlobalOption::GetInstance();
  record.Load(pelorn::kOptionGroupAll);
  std::u16string sessions;
  AfxGetSessionPath(sessions, u"Pelorn");
  EnsureFolderExistRecursive(sessions);  // the General page accepts only a folder that exists
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Manual timing adds "/manual_time" to every name.
  reporter.PrintRatios("pelorn", {"QDialog", "QDialog-replica"}, {"open/manual_time", "close/manual_time"});
  std::printf("controls shown: %d labels, %d edits, %d check boxes, %d radio buttons, %d buttons, %d combo boxes, "
              "%d lists\n",
              g_counts[kLabel], g_counts[kEdit], g_counts[kCheck], g_counts[kRadio], g_counts[kButton],
              g_counts[kCombo], g_counts[kList]);
  benchmark::Shutdown();
  return 0;
}
