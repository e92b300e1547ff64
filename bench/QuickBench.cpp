// Hot paths of quick commands and key names beside real peers:
// - every key text of a large key map through AccelFromKeyText + KeyTextFromAccel, beside Qt's
//   QKeySequence::fromString + toString of the same texts;
// - Load of a 200-button quick button set, beside GKeyFile reading the same file and fetching
//   every value (and the library's own ini reader alone, the file-parsing share of Load);
// - Deserialize of 200 quick command JSON texts, beside jsoncpp parsing the same texts alone;
// - the conversion of a legacy set with one long value, beside g_strcompress of that value.
// After the runs a summary prints each peer's time over ours.
#include <benchmark/benchmark.h>
#include <glib.h>
#include <json/json.h>

#include <QKeySequence>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/keymap/CommandTable.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeyNames.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickCommandList.h>
#include <pelorn/shared_ui/PelornIniFile.h>

#include "RatioReporter.h"

namespace {

// Every modifier combination with every letter, digit and named key, in mixed spelling.
std::vector<std::u16string> KeyMapTexts() {
  std::vector<std::u16string> keys;
  for (char16_t c = u'A'; c <= u'Z'; ++c) keys.emplace_back(1, c);
  for (char16_t c = u'0'; c <= u'9'; ++c) keys.emplace_back(1, c);
  for (const auto& row : pelorn::KeyNameTable()) keys.emplace_back(row.name);
  const char16_t* modifiers[] = {u"",           u"Ctrl+",       u"shift+",     u"Alt+",
                                 u"ctrl+Shift+", u"Ctrl+Alt+",  u"Shift+alt+", u"Ctrl+Shift+Alt+"};
  std::vector<std::u16string> texts;
  for (const char16_t* m : modifiers)
    for (const auto& k : keys) texts.push_back(std::u16string(m) + k);
  return texts;
}

const std::vector<std::u16string>& Texts() {
  static const std::vector<std::u16string> texts = KeyMapTexts();
  return texts;
}

void BM_AccelFromKeyText(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& original : Texts()) {
      std::u16string text = original;
      ACCEL accel;
      benchmark::DoNotOptimize(AccelFromKeyText(text, accel));
      benchmark::DoNotOptimize(KeyTextFromAccel(accel));
    }
  }
  state.counters["texts"] = static_cast<double>(Texts().size());
}

void BM_QKeySequence(benchmark::State& state) {
  std::vector<QString> texts;
  for (const auto& t : Texts()) texts.push_back(QString::fromUtf16(t.data(), t.size()));
  for (auto _ : state) {
    for (const auto& text : texts) {
      QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
      benchmark::DoNotOptimize(sequence.toString(QKeySequence::PortableText));
    }
  }
  state.counters["texts"] = static_cast<double>(texts.size());
}

CQuickCommand SampleButton(int i) {
  CQuickCommand c;
  c.m_strLabel = csFmt(u"Button %d", i);
  c.m_nType = i % 5;
  c.m_nIcon = i % 10;
  c.m_strDescription = u"What this button does\r\nin two lines";
  const auto& row = pelorn::CommandTable()[static_cast<std::size_t>(i) % pelorn::kCommandTableSize];
  c.m_nID = row.id;
  c.m_strText = u"cd /var/log && tail -f syslog\\r\r\n";
  c.m_strScriptPath = u"/home/user/scripts/deploy.js";
  c.m_strCommand = u"/usr/bin/xterm";
  c.m_strParameter = u"-e top";
  c.m_strTextFile = u"/home/user/notes/commands.txt";
  return c;
}

const std::string& SetFile() {
  static const std::string path = [] {
    const std::string folder = std::filesystem::temp_directory_path() / "pelorn-bench-quick";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/200 buttons.qbl";
    CQuickCommandList list;
    for (int i = 0; i < 200; ++i) list.Add(SampleButton(i));
    if (!list.Save(pelorn::FromUtf8(file))) std::abort();
    return file;
  }();
  return path;
}

void BM_Load(benchmark::State& state) {
  const std::u16string path = pelorn::FromUtf8(SetFile());
  for (auto _ : state) {
    CQuickCommandList list;
    benchmark::DoNotOptimize(list.Load(path));
    if (list.GetCount() != 200) state.SkipWithError("not 200 buttons");
  }
}

void BM_GKeyFile(benchmark::State& state) {
  for (auto _ : state) {
    GKeyFile* file = g_key_file_new();
    if (!g_key_file_load_from_file(file, SetFile().c_str(), G_KEY_FILE_NONE, nullptr))
      state.SkipWithError("GKeyFile cannot read the set");
    gsize keys = 0;
    gchar** names = g_key_file_get_keys(file, "QuickButton", &keys, nullptr);
    for (gsize k = 0; k < keys; ++k) {
      gchar* value = g_key_file_get_value(file, "QuickButton", names[k], nullptr);
      benchmark::DoNotOptimize(value);
      g_free(value);
    }
    g_strfreev(names);
    g_key_file_free(file);
  }
}

// The platform ini reader alone on the same file: the share of Load that is file parsing.
void BM_IniRead(benchmark::State& state) {
  const std::u16string path = pelorn::FromUtf8(SetFile());
  for (auto _ : state) {
    CIniFile ini(path.c_str());
    benchmark::DoNotOptimize(ini.IsEmpty());
  }
}

const std::vector<std::u16string>& JsonTexts() {
  static const std::vector<std::u16string> texts = [] {
    std::vector<std::u16string> out;
    for (int i = 0; i < 200; ++i) out.push_back(SampleButton(i).Serialize());
    return out;
  }();
  return texts;
}

void BM_Deserialize(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& text : JsonTexts()) {
      CQuickCommand c;
      c.Deserialize(text);
      benchmark::DoNotOptimize(c.m_nType);
    }
  }
}

void BM_jsoncpp(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const auto& t : JsonTexts()) texts.push_back(pelorn::ToUtf8(t));
  Json::CharReaderBuilder builder;
  for (auto _ : state) {
    for (const auto& text : texts) {
      std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
      Json::Value root;
      std::string errors;
      benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, &errors));
    }
  }
}

// The conversion of a layout 7.5 set whose one button sends a long text with a line break
// every 16 characters, beside GLib's unescaping of the same value (g_strcompress), which is
// linear: a ratio that stays put as the value grows shows the conversion is linear too.
class LegacyReader : public CQuickCommandList {
 public:
  using CQuickCommandList::LoadLessThen82;
};

std::string LongValue(int64_t length) {
  std::string body;
  while (static_cast<int64_t>(body.size()) < length) body += "echo hello\\r\\n";
  return body;
}

void BM_LegacyConversion(benchmark::State& state) {
  const std::string file = std::filesystem::temp_directory_path() / "pelorn-bench-legacy.qbl";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "[Info]\nVersion=7.5\nCount=1\n[QuickButton]\nButton_0=Long\\n[1]"
        << LongValue(state.range(0)) << "\n";
  }
  const CPelornIniFile ini(pelorn::FromUtf8(file).c_str());
  for (auto _ : state) {
    LegacyReader list;
    list.LoadLessThen82(ini);
    if (list.GetCount() != 1) state.SkipWithError("the button was not read");
    benchmark::DoNotOptimize(list.FindIndex(0)->m_strText.size());
  }
  state.SetComplexityN(state.range(0));
}

void BM_GStrcompress(benchmark::State& state) {
  const std::string value = LongValue(state.range(0));
  for (auto _ : state) {
    gchar* plain = g_strcompress(value.c_str());
    benchmark::DoNotOptimize(plain);
    g_free(plain);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_LegacyConversion)->Name("LegacyConversion")->RangeMultiplier(4)->Range(1 << 14, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_GStrcompress)->Name("g_strcompress")->RangeMultiplier(4)->Range(1 << 14, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_AccelFromKeyText)->Name("AccelFromKeyText/keymap");
BENCHMARK(BM_QKeySequence)->Name("QKeySequence/keymap");
BENCHMARK(BM_Load)->Name("Load/200buttons");
BENCHMARK(BM_GKeyFile)->Name("GKeyFile/200buttons");
BENCHMARK(BM_IniRead)->Name("CIniFile/200buttons");
BENCHMARK(BM_Deserialize)->Name("Deserialize/200records");
BENCHMARK(BM_jsoncpp)->Name("jsoncpp/200records");

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("AccelFromKeyText", {"QKeySequence"}, {"keymap"});
  reporter.PrintRatios("Load", {"GKeyFile", "CIniFile"}, {"200buttons"});
  reporter.PrintRatios("Deserialize", {"jsoncpp"}, {"200records"});
  reporter.PrintRatios("LegacyConversion", {"g_strcompress"},
                       {"16384", "65536", "262144", "1048576"});
  benchmark::Shutdown();
  return 0;
}
