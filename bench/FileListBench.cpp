// The file list's hot paths beside their peers: the natural sort of a large folder (with
// folders first) against std::sort with operator< (the floor), ICU's and Qt's numeric
// collation and glibc's strverscmp; a whole listing into the model (texts, ignore rules,
// sort) against the same partition, sort and text building without our code; and a
// catastrophic ignore pattern over many names.
#include <benchmark/benchmark.h>

#include <unicode/coll.h>
#include <unicode/locid.h>

// pcre2.h needs the width before it is included. With 16 the plain pcre2_ names mean the 16-bit
// library, whose code units are as wide as char16_t, so names and patterns are passed by a cast
// without conversion.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <QCollator>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/file_manager/NaturalOrder.h>
#include <pelorn/platform/Text.h>

#include "RatioReporter.h"

namespace {

constexpr int kEntries = 100000;

struct Generated {
  std::u16string name;
  bool folder = false;
  sfx_attrs attrs{};
};

// Names as a large remote folder holds them: numbered files and photos, versions, logs.
const std::vector<Generated>& Entries() {
  // Built once, on the first call, and kept for the whole process, so every benchmark works on the
  // same entries and no later call pays for making them.
  static const std::vector<Generated> entries = [] {
    // The fixed seed gives the same sequence in each run of the program, which keeps timings of
    // separate runs comparable.
    std::mt19937 random(42);
    const char* stems[] = {"file", "IMG_", "report v", "backup-2024-", "Log", "data_", "notes", "build."};
    const char* extensions[] = {".txt", ".jpg", ".log", ".tar.gz", ".c", ".docx", "", ".json"};
    std::vector<Generated> out;
    out.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
      Generated e;
      // A stem, a number below 100000, in about one case of three "_" and a number below 100, then
      // an extension that may be empty. "IMG_", 4711, "_7" and ".jpg" give "IMG_4711_7.jpg".
      // Duplicates are not filtered out.
      const std::string name = std::string(stems[random() % 8]) + std::to_string(random() % 100000) +
                               (random() % 3 ? "" : "_" + std::to_string(random() % 100)) + extensions[random() % 8];
      e.name = pelorn::FromUtf8(name);
      e.folder = random() % 10 == 0;
      std::memset(&e.attrs, 0, sizeof e.attrs);
      // Octal modes with the file type in the high bits: 040000 marks a directory and 0100000 a
      // regular file, followed by the permissions 755 or 644.
      e.attrs.permissions = e.folder ? 040755 : 0100644;
      e.attrs.size = random() % 5000000000ull;
      e.attrs.mtime = 1500000000u + static_cast<std::uint32_t>(random() % 200000000);
      std::strcpy(e.attrs.owner, "deploy");
      out.push_back(std::move(e));
    }
    return out;
  }();
  return entries;
}

// Keeps the order of Entries(), one record for each entry. The vector does not change once built,
// so the sort benchmarks can hold pointers to its elements and to their names.
const std::vector<_RemoteFileData>& Records() {
  static const std::vector<_RemoteFileData> records = [] {
    std::vector<_RemoteFileData> out;
    for (const Generated& e : Entries()) out.push_back(pelorn::MakeRemoteFileData(e.name, e.attrs));
    return out;
  }();
  return records;
}

// --- Natural sort --------------------------------------------------------------------------

void BenchNaturalSort(benchmark::State& state) {
  std::vector<const _RemoteFileData*> base;
  for (const auto& r : Records()) base.push_back(&r);
  for (auto _ : state) {
    // The order comes back as a vector of its own, so this side has no counterpart to the copy of
    // the rows that the peers make in each round.
    const std::vector<std::size_t> order = pelorn::SortedFileOrder(base, 0);
    benchmark::DoNotOptimize(order.data());
  }
}

// The floor: folders first by the pair's flag, then operator< of the names.
void BenchStdSort(benchmark::State& state) {
  std::vector<std::pair<bool, const std::u16string*>> base;
  // The flag is negated because false sorts before true: a folder gets false and so comes first.
  // The peers below use the same pair.
  for (const auto& r : Records()) base.push_back({!r.m_bFolder, &r.m_strName});
  for (auto _ : state) {
    // std::sort works in place, so each round needs a fresh copy; without it every round after the
    // first would sort rows already in order. The copy is part of the measured time.
    auto rows = base;
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      // Names are compared only when the flags are equal, and then by code unit: "file10" comes
      // before "file9", because '1' is less than '9'.
      return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });
    benchmark::DoNotOptimize(rows.data());
  }
}

void BenchIcuCollator(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getEnglish(), status));
  // Runs of digits compare by their value, which puts "file9" before "file10".
  collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
  // At secondary strength accents still count but upper and lower case do not, in line with the
  // case-insensitive setting of QCollator below.
  collator->setStrength(icu::Collator::SECONDARY);
  std::vector<std::pair<bool, const std::u16string*>> base;
  for (const auto& r : Records()) base.push_back({!r.m_bFolder, &r.m_strName});
  for (auto _ : state) {
    auto rows = base;
    std::sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      // A fresh status for each comparison, since ICU calls return without working when handed a
      // status that already holds a failure.
      UErrorCode s = U_ZERO_ERROR;
      return collator->compare(a.second->data(), static_cast<int32_t>(a.second->size()), b.second->data(),
                               static_cast<int32_t>(b.second->size()), s) == UCOL_LESS;
    });
    benchmark::DoNotOptimize(rows.data());
  }
}

void BenchQCollator(benchmark::State& state) {
  QCollator collator(QLocale(QLocale::English));
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<QString> names;
  for (const auto& r : Records()) names.push_back(QString::fromStdU16String(r.m_strName));
  std::vector<std::pair<bool, const QString*>> base;
  // The pointers are taken only after names is complete, because a growing vector would move its
  // strings. Index i means the same entry in names and in Records().
  for (std::size_t i = 0; i < names.size(); ++i) base.push_back({!Records()[i].m_bFolder, &names[i]});
  for (auto _ : state) {
    auto rows = base;
    std::sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : collator.compare(*a.second, *b.second) < 0;
    });
    benchmark::DoNotOptimize(rows.data());
  }
}

void BenchStrverscmp(benchmark::State& state) {
  std::vector<std::string> names;
  // strverscmp reads bytes up to a terminating zero, so the names are converted first, outside the
  // timing. The vector must outlive base, which holds only the c_str() pointers.
  for (const auto& r : Records()) names.push_back(pelorn::ToUtf8(r.m_strName));
  std::vector<std::pair<bool, const char*>> base;
  for (std::size_t i = 0; i < names.size(); ++i) base.push_back({!Records()[i].m_bFolder, names[i].c_str()});
  for (auto _ : state) {
    auto rows = base;
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      // Compares digit runs by value like the collators, but other characters by byte, so case
      // matters here.
      return a.first != b.first ? a.first < b.first : strverscmp(a.second, b.second) < 0;
    });
    benchmark::DoNotOptimize(rows.data());
  }
}

// --- A whole listing -------------------------------------------------------------------------

std::vector<pelorn::IgnoreEntry> TwentyRules() {
  std::vector<pelorn::IgnoreEntry> rules;
  // None of the generated names matches one of these: each name holds a number and ends in a digit
  // or in an extension not listed here. The patterns search within a name, so "^core$" needs the
  // anchors to mean the whole name.
  const char16_t* patterns[] = {u"\\.o$", u"~$", u"^\\.git$", u"\\.swp$", u"^core$", u"\\.pyc$", u"^Thumbs\\.db$",
                                u"\\.DS_Store", u"\\.bak$", u"^#.*#$", u"\\.tmp$", u"^node_modules$", u"\\.class$",
                                u"\\.obj$", u"^__pycache__$", u"\\.lock$", u"\\.orig$", u"\\.rej$", u"^\\.cache$",
                                u"\\.part$"};
  for (const char16_t* p : patterns) rules.push_back({p, true, false});
  return rules;
}

void BenchListing(benchmark::State& state) {
  // The rules are built once, outside the timing, and the same object is shared with every
  // listing.
  const auto rules = std::make_shared<const pelorn::IgnoreRules>(TwentyRules());
  pelorn::FileListModel model;
  for (auto _ : state) {
    // The model lives across the rounds, so it is emptied first; otherwise each round would start
    // with the rows of the one before.
    model.Clear();
    model.BeginListing({true, rules});
    for (const Generated& e : Entries()) model.AddEntry(e.name, e.attrs);
    model.Sort(0);
    benchmark::DoNotOptimize(model.Count());
  }
}

// The floor: the same rows built with the C library (snprintf, strftime) and the same order
// by partition and std::sort, without filters, type lookups or our comparison.
void BenchListingFloor(benchmark::State& state) {
  struct Row {
    std::u16string name;
    bool folder;
    std::string size, date, permissions, owner;
  };
  for (auto _ : state) {
    std::vector<Row> rows;
    rows.reserve(Entries().size());
    for (const Generated& e : Entries()) {
      Row row{e.name, e.folder, {}, {}, {}, e.attrs.owner};
      // One buffer serves size and date in turn; each text is copied into the row before the next
      // call overwrites it.
      char text[100];
      // 1048576 bytes make one MB here, so a size of 5242880 becomes "5.00MB".
      std::snprintf(text, sizeof text, "%.2fMB", static_cast<double>(e.attrs.size) / 1048576.0);
      row.size = text;
      const time_t when = e.attrs.mtime;
      tm local{};
      localtime_r(&when, &local);
      std::strftime(text, sizeof text, "%x, %H:%M", &local);
      row.date = text;
      row.permissions = "-rw-r--r--";
      rows.push_back(std::move(row));
    }
    // Moves the folders to the front and returns the place where the files begin. Each part is
    // then sorted by itself, so the comparisons need no folder test.
    const auto split = std::stable_partition(rows.begin(), rows.end(), [](const Row& r) { return r.folder; });
    std::sort(rows.begin(), split, [](const Row& a, const Row& b) { return a.name < b.name; });
    std::sort(split, rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    benchmark::DoNotOptimize(rows.data());
  }
}

// --- Many ignore rules ------------------------------------------------------------------------

// 200 rules of the common kind (an extension, a whole name) over the names of a listing.
std::vector<pelorn::IgnoreEntry> ManyRules() {
  std::vector<pelorn::IgnoreEntry> rules;
  for (int i = 0; i < 200; ++i) {
    const std::u16string n = pelorn::FromUtf8(std::to_string(i));
    // Even numbers give a whole name and odd ones an extension: 4 becomes "^build4$" and 5 becomes
    // "\.x5$". No generated name matches either kind, since those that start with "build" have a
    // dot next.
    rules.push_back({i % 2 ? u"\\.x" + n + u"$" : u"^build" + n + u"$", true, i % 3 == 0});
  }
  return rules;
}

void BenchManyRules(benchmark::State& state) {
  const pelorn::IgnoreRules rules(ManyRules());
  for (auto _ : state) {
    int hidden = 0;
    for (const Generated& e : Entries()) hidden += rules.Matches(e.name);
    benchmark::DoNotOptimize(hidden);
  }
}

// The peer: the same rules with PCRE2 itself, each compiled (and JIT-compiled) once and tried
// in turn on every name.
void BenchManyRulesOneByOne(benchmark::State& state) {
  std::vector<pcre2_code*> codes;
  for (const pelorn::IgnoreEntry& rule : ManyRules()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // Text lengths are in code units, not bytes, and are passed explicitly. PCRE2_UTF makes the
    // units UTF-16, and the case option is chosen for each rule by itself.
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rule.text.data()), rule.text.size(),
                                     PCRE2_UTF | (rule.sensitive ? 0 : PCRE2_CASELESS), &error, &offset, nullptr);
    // pcre2_match uses the JIT code by itself when there is some, and otherwise falls back to the
    // interpreter.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    codes.push_back(code);
  }
  // One pair of offsets is enough, because only the fact of a match is used. The block is reused
  // for all patterns and names.
  pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
  for (auto _ : state) {
    int hidden = 0;
    for (const Generated& e : Entries()) {
      for (pcre2_code* code : codes) {
        // Negative results mean no match or an error, and neither hides the name. A name counts
        // once, at its first matching rule; one that matches nothing costs all 200 tries, which
        // makes 20 million calls per round for 100,000 names.
        if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(e.name.data()), e.name.size(), 0, 0, data, nullptr) >= 0) {
          ++hidden;
          break;
        }
      }
    }
    benchmark::DoNotOptimize(hidden);
  }
  pcre2_match_data_free(data);
  for (pcre2_code* code : codes) pcre2_code_free(code);
}

// --- A catastrophic pattern --------------------------------------------------------------------

void BenchCatastrophic(benchmark::State& state) {
  // A run of n letters can be divided between the two plus signs in 2^(n-1) ways, and a
  // backtracking matcher tries them all before it gives up: 524288 for 20 letters, from the first
  // start position alone.
  const pelorn::IgnoreRules rules({{u"(a+)+$"}});
  std::vector<std::u16string> names;
  // Runs of 20 to 59 letters; i = 45 gives 25. The "!" at the end keeps "$" from matching after
  // the run, so every name is a failing one.
  for (int i = 0; i < 10000; ++i) names.push_back(std::u16string(20 + i % 40, u'a') + u"!");
  for (auto _ : state) {
    int hidden = 0;
    for (const auto& name : names) hidden += rules.Matches(name);
    benchmark::DoNotOptimize(hidden);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10000);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("natural_sort/100k", BenchNaturalSort)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("std_sort/100k", BenchStdSort)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("icu_collator/100k", BenchIcuCollator)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("QCollator/100k", BenchQCollator)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("strverscmp/100k", BenchStrverscmp)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("listing/100k", BenchListing)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("listing_floor/100k", BenchListingFloor)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ignore_rules/200_rules_100k", BenchManyRules)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("rule_by_rule/200_rules_100k", BenchManyRulesOneByOne)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("catastrophic/10k_names", BenchCatastrophic)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The names are the parts before and after the slash in the registrations above, and must be
  // changed with them. The catastrophic benchmark has no peer and so no ratio.
  reporter.PrintRatios("natural_sort", {"std_sort", "icu_collator", "QCollator", "strverscmp"}, {"100k"});
  reporter.PrintRatios("listing", {"listing_floor"}, {"100k"});
  reporter.PrintRatios("ignore_rules", {"rule_by_rule"}, {"200_rules_100k"});
  benchmark::Shutdown();
  return 0;
}
