// LoadKeymapFile of a 500-binding key map file beside two plain reads of the same file: GLib's
// GKeyFile (a peer ini reader, keys and values fetched) and our CIniFile read alone (the floor:
// what the load costs before it turns entries into a table).
#include <benchmark/benchmark.h>
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

namespace {

// Path of the key map file, set by main before any benchmark runs. The two plain readers open it
// by this path; LoadKeymapFile is given none and relies on the file lying in the custom key map
// location.
std::string g_path;

// 500 distinct keys: 400 menu commands, 50 send texts, 25 scripts, 25 programs.
std::string MakeKeymapText() {
  const char* mods[] = {"", "Ctrl+", "Shift+", "Alt+", "Ctrl+Shift+", "Ctrl+Alt+",
                        "Shift+Alt+", "Ctrl+Shift+Alt+"};
  const char* commands[] = {"ID_FILE_NEW", "ID_EDIT_COPY", "ID_EDIT_PASTE", "ID_VIEW_FULLSCREEN",
                            "ID_VIEW_NEXT_SESSION"};
  std::string keys[64];
  int k = 0;
  // Letters, digits and F1 to F12 fill the array from the front; k counts the filled slots and
  // bounds the inner loop below.
  for (char c = 'A'; c <= 'Z'; ++c) keys[k++] = std::string(1, c);
  for (char c = '0'; c <= '9'; ++c) keys[k++] = std::string(1, c);
  for (int f = 1; f <= 12; ++f) keys[k++] = "F" + std::to_string(f);
  std::string text = "[KeyMap]\n";
  int n = 0;
  // Each modifier prefix goes through the whole key list before the next one starts, so no key
  // text occurs twice: "A" comes at n = 0 and "Ctrl+A" at n = 48.
  for (const char* mod : mods) {
    for (int i = 0; i < k && n < 500; ++i, ++n) {
      text += std::string(mod) + keys[i] + "=";
      // For n = 7 the whole line is "H=[0]ID_EDIT_PASTE;note 7", as 7 % 5 picks the third command.
      if (n < 400) text += "[0]" + std::string(commands[n % 5]) + ";note " + std::to_string(n);
      else if (n < 450) text += "[1]echo line " + std::to_string(n) + "\\r\\n";
      else if (n < 475) text += "[2]/opt/scripts/s" + std::to_string(n) + ".sh|-v";
      else text += "[3]/usr/bin/app" + std::to_string(n) + "|--flag";
      text += "\n";
    }
  }
  return text + "[Info]\nVersion=8.1\n";
}

void BM_LoadKeymapFile(benchmark::State& state) {
  // The manager is made once, outside the timing; the loop measures loading alone.
  CKeyMapManager manager(pelorn::kDefaultAcceleratorTableId, 0);
  HACCEL table = nullptr;
  for (auto _ : state) {
    manager.LoadKeymapFile(table, 1);
    benchmark::DoNotOptimize(table);
  }
  // The same handle variable goes into every pass and is destroyed once, after the timing ends.
  DestroyAcceleratorTable(table);
}

void BM_CIniFileRead(benchmark::State& state) {
  const std::u16string path = pelorn::FromUtf8(g_path);
  for (auto _ : state) {
    CIniFile ini;
    ini.Read(path);
    size_t total = 0;
    // Fetches every value by its key, as the GKeyFile benchmark does, so the two reads do
    // comparable work.
    for (const auto& key : ini.GetKeyNames(u"KeyMap"))
      total += ini.GetValue(u"KeyMap", key, u"").size();
    benchmark::DoNotOptimize(total);
  }
}

void BM_GKeyFile(benchmark::State& state) {
  for (auto _ : state) {
    GKeyFile* file = g_key_file_new();
    g_key_file_load_from_file(file, g_path.c_str(), G_KEY_FILE_NONE, nullptr);
    gsize count = 0;
    gchar** keys = g_key_file_get_keys(file, "KeyMap", &count, nullptr);
    size_t total = 0;
    for (gsize i = 0; i < count; ++i) {
      gchar* value = g_key_file_get_value(file, "KeyMap", keys[i], nullptr);
      // A value that can't be read counts as length 0, and g_free accepts null.
      total += value ? std::char_traits<char>::length(value) : 0;
      g_free(value);
    }
    // Frees the key array together with its strings; the values were separate copies.
    g_strfreev(keys);
    g_key_file_free(file);
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(BM_LoadKeymapFile);
BENCHMARK(BM_GKeyFile);
BENCHMARK(BM_CIniFileRead);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the time of plain runs, without aggregates, under the benchmark's name, then lets the
  // base class print its usual table.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintSummary() const {
    auto ours = m_times.find("BM_LoadKeymapFile");
    if (ours == m_times.end() || ours->second <= 0) return;
    std::printf("\nLoadKeymapFile of 500 bindings, time relative to each read of the same file\n");
    // The printed name skips the three characters of "BM_". A figure of 2.00x means the load takes
    // twice as long as that read; a peer left out by a filter gets no line.
    for (const char* peer : {"BM_GKeyFile", "BM_CIniFileRead"}) {
      auto it = m_times.find(peer);
      if (it != m_times.end() && it->second > 0)
        std::printf("  LoadKeymapFile / %-16s %6.2fx\n", peer + 3, ours->second / it->second);
    }
  }

 private:
  std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
  std::string root = (std::filesystem::temp_directory_path() / "pelorn-bench-XXXXXX").string();
  // mkdtemp writes the final name into the string itself, so root holds the real path afterwards.
  if (!mkdtemp(root.data())) return 1;
  // Both variables are set before the key map path is asked for, to keep the benchmark away from
  // the user's own settings.
  setenv("HOME", root.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  std::u16string path;
  AfxGetCustomKeyMapFilePath(path);
  g_path = pelorn::ToUtf8(path);
  // An ofstream doesn't create missing folders, so the parent has to exist first.
  std::filesystem::create_directories(std::filesystem::path(g_path).parent_path());
  // The temporary stream is closed at the end of this statement, before the first benchmark reads
  // the file.
  std::ofstream(g_path, std::ios::binary) << MakeKeymapText();

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  std::filesystem::remove_all(root);
  return 0;
}
