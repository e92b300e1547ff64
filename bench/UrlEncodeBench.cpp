// Throughput of url_encode beside curl_easy_escape (which leaves "~" as it is, so it does a
// little less work), QByteArray::toPercentEncoding with "~" escaped (the same output bytes)
// and malloc + memcpy of the input (the physical bound). Every peer allocates its result, as
// url_encode does. After the runs a summary prints each peer's time over url_encode's time.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <pelorn/web_search/UrlEncode.h>

#include "RatioReporter.h"

namespace {

// Appends whole units until the size is reached, then cuts: a 100-byte unit and size 1024 take 11
// appends to 1100 bytes. The overshoot is less than one unit, so the reserve covers it. The unit
// must not be empty, or the loop would not end, and the cut can split a UTF-8 character.
std::string Repeat(const std::string& unit, size_t size) {
  std::string text;
  text.reserve(size + unit.size());
  while (text.size() < size) text += unit;
  text.resize(size);
  return text;
}

// What people select in a terminal and search for: words, paths, options, error text.
const std::string kAscii =
    "error: cannot open shared object file libssl.so.3: No such file or directory "
    "(see /var/log/syslog, pid=4211) --retry 3 user@host:~/src $ make -j8 && ./run test; ";
// Mostly bytes above 0x7F, each of which becomes three characters when percent-encoded, so the
// output grows far more than for kAscii.
const std::string kUtf8 =
    "\xE6\x90\x9C\xE7\xB4\xA2\xE5\xBC\x95\xE6\x93\x8E \xE6\x97\xA0\xE6\xB3\x95\xE8\xBF\x9E"
    "\xE6\x8E\xA5 r\xC3\xA9sum\xC3\xA9 na\xC3\xAFve \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5"
    "\xD1\x82 \xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC: \xE6\x8E\xA5\xE7\xB6\x9A\xE6\x8B\x92\xE5"
    "\x90\xA6 ";

struct Input { const char* name; std::string text; };

// The vector is built on the first call, after kAscii and kUtf8 are initialised. Registered
// benchmarks keep pointers to its texts, so it must not be changed after that.
std::vector<Input>& Inputs() {
  static std::vector<Input> inputs = {
      {"ascii/1KiB", Repeat(kAscii, 1024)},
      {"ascii/1MiB", Repeat(kAscii, 1 << 20)},
      {"utf8/1KiB", Repeat(kUtf8, 1024)},
      {"utf8/1MiB", Repeat(kUtf8, 1 << 20)},
  };
  return inputs;
}

void BenchOurs(benchmark::State& state, const std::string* text) {
  for (auto _ : state) {
    int length = 0;
    char* out = url_encode(text->data(), static_cast<int>(text->size()), &length);
    benchmark::DoNotOptimize(out);
    // The result is a malloc block owned by the caller, so freeing it is part of the measured
    // cost, as it is for the peers.
    std::free(out);
  }
  // Counts input bytes and not the longer output, so the rates of all four functions can be
  // compared.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

void BenchCurl(benchmark::State& state, const std::string* text) {
  // One handle serves all passes and is created outside the timed loop, so its cost stays out of
  // the result.
  CURL* handle = curl_easy_init();
  for (auto _ : state) {
    char* out = curl_easy_escape(handle, text->data(), static_cast<int>(text->size()));
    benchmark::DoNotOptimize(out);
    curl_free(out);
  }
  curl_easy_cleanup(handle);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

void BenchQt(benchmark::State& state, const std::string* text) {
  // fromRawData makes no copy: the array points into the text, which lives in the static vector of
  // Inputs.
  const QByteArray input = QByteArray::fromRawData(text->data(), static_cast<qsizetype>(text->size()));
  for (auto _ : state) {
    // The second argument names characters to escape that would otherwise stay, so "~" comes out
    // as "%7E".
    QByteArray out = input.toPercentEncoding({}, "~");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

void BenchCopy(benchmark::State& state, const std::string* text) {
  for (auto _ : state) {
    char* out = static_cast<char*>(std::malloc(text->size() + 1));
    std::memcpy(out, text->data(), text->size());
    out[text->size()] = '\0';
    benchmark::DoNotOptimize(out);
    // Makes the compiler assume that the copied bytes are read; otherwise it could drop the memcpy
    // and leave little to measure.
    benchmark::ClobberMemory();
    std::free(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

}  // namespace

int main(int argc, char** argv) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The loop variable must be a reference: the address of a copy's text would dangle by the time
  // the benchmarks run. Four registrations for each of four inputs give 16 benchmarks, with names
  // such as "memcpy/utf8/1KiB".
  for (const Input& input : Inputs()) {
    const std::string name = input.name;
    benchmark::RegisterBenchmark(("url_encode/" + name).c_str(), BenchOurs, &input.text);
    benchmark::RegisterBenchmark(("curl_easy_escape/" + name).c_str(), BenchCurl, &input.text);
    benchmark::RegisterBenchmark(("toPercentEncoding/" + name).c_str(), BenchQt, &input.text);
    benchmark::RegisterBenchmark(("memcpy/" + name).c_str(), BenchCopy, &input.text);
  }
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<std::string> cases;
  // The case names are the same strings that followed the first slash at registration, so the
  // summary can pair each peer's run with url_encode's.
  for (const Input& input : Inputs()) cases.push_back(input.name);
  reporter.PrintRatios("url_encode", {"curl_easy_escape", "toPercentEncoding", "memcpy"}, cases);
  benchmark::Shutdown();
  curl_global_cleanup();
  return 0;
}
