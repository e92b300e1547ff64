// Transfers through the SFTP host of the file manager pane, against an OpenSSH server on
// 127.0.0.1 started for the run: a 32 MiB download (a row of the pane dragged out) and
// upload (a file dropped), 64 KiB blocks, each reported to the progress bar. Beside them:
// libssh's own blocking read and write loops with the same block size on a session of their
// own (what the pane's part costs), and OpenSSH's sftp client doing the same transfer in one
// batch (its time includes making its connection). Then what the window feels of a transfer:
// the longest gap between two ticks of a 1 ms timer on the window's thread during a 1 GiB
// download (the copy runs on the host's worker), and how long a stop takes to end one.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Text.h>

#include <pelorn/file_manager/FileManagerRequests.h>

#include "RatioReporter.h"
#include "SftpFileHost.h"
#include "SshdFixture.h"

namespace {
namespace fs = std::filesystem;
// 32 MiB is 33,554,432 bytes, which makes 512 blocks of 64 KiB in each transfer.
constexpr std::size_t kBytes = 32u << 20;
constexpr std::size_t kBlock = 64u << 10;

// Everything the benchmarks share, built once by SetUp. Members are destroyed in reverse order, so
// the server object goes before the temporary folder it was started in.
struct Setup {
  QTemporaryDir dir;
  pelorn::test::SshdServer server;
  pelorn::host::SftpTarget target;
  pelorn::host::SftpOptions options;
  fs::path local, downloads;
};
// Benchmark functions receive only their State, so the shared setup is reached through this
// pointer. It is null until SetUp runs and is deleted by main on both of its ways out.
Setup* g_setup = nullptr;

// getpwuid gives null for a user id without an account entry, hence the fallback. The host's
// target and the sftp command line both take the name from here, so they log in as the same user.
std::string UserName() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "root";
}

// Null on failure, with the reason already printed; the callers then only skip their benchmark.
std::unique_ptr<pelorn::host::SftpConnection> OpenConnection() {
  std::string error;
  auto connection = pelorn::host::SftpConnection::Open(g_setup->target, g_setup->options, {}, error);
  if (!connection) std::fprintf(stderr, "bench_sftp: %s\n", error.c_str());
  return connection;
}

// A shown pane with its own connection, made before the timed loop. The host is declared after the
// pane it was connected to, so it is destroyed first. When connecting fails the host stays null,
// and each benchmark tests that before using it.
struct PaneHost {
  CFileManagerWrapper pane;
  std::unique_ptr<pelorn::host::SftpFileHost> host;
  PaneHost() {
    pane.Create(nullptr, 1);
    pane.GetSafeWidget()->resize(800, 600);
    pane.GetSafeWidget()->show();
    std::string error;
    host = pelorn::host::SftpFileHost::Connect(pane, g_setup->target, g_setup->options, {}, error);
    if (host) {
      // The libssh buffers and sftp's -B option use the same size, so the times differ by the
      // client and not by the block.
      host->SetCopyBlockSize(kBlock);
      host->SetDownloadFolder(g_setup->downloads.string());
    }
  }
};

// Runs the window's events until the host's worker has done every request.
void WaitUntilIdle(PaneHost& pane) {
  while (pane.host->Busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void PelornDownload(benchmark::State& state) {
  PaneHost pane;
  if (!pane.host) return state.SkipWithError("no connection");
  for (auto _ : state) {
    // With an earlier copy gone, the size check after the loop can only pass on a file the last
    // iteration wrote.
    fs::remove(g_setup->downloads / "big.bin");
    ::SendCopyDataText(pane.host->CoreFrame(), nullptr, 5204, u"big.bin");
    // The copy runs on the host's worker, so an iteration ends only once the host is no longer
    // busy, not when the request has been handed over.
    WaitUntilIdle(pane);
  }
  if (fs::file_size(g_setup->downloads / "big.bin") != kBytes) state.SkipWithError("incomplete download");
}

void PelornUpload(benchmark::State& state) {
  PaneHost pane;
  if (!pane.host) return state.SkipWithError("no connection");
  // An upload request carries the full local path, while a download request names just the file.
  // Converted once here, outside the timing.
  const std::u16string path = pelorn::FromUtf8((g_setup->local / "up.bin").string());
  for (auto _ : state) {
    // The served folder is on this machine, so the old copy is deleted directly rather than over
    // SFTP, and with the clock stopped.
    state.PauseTiming();
    fs::remove(fs::path(g_setup->server.Served()) / "up.bin");
    state.ResumeTiming();
    ::SendCopyDataText(pane.host->CoreFrame(), nullptr, 5203, path);
    WaitUntilIdle(pane);
  }
  if (fs::file_size(fs::path(g_setup->server.Served()) / "up.bin") != kBytes) state.SkipWithError("incomplete upload");
}

// The connection is opened once before the loop, so its handshake is not in the time. Each read
// waits for its answer before the next is sent, and no window events are handled in between.
void LibsshDownload(benchmark::State& state) {
  auto connection = OpenConnection();
  if (!connection) return state.SkipWithError("no connection");
  std::vector<char> buffer(kBlock);
  const std::string remote = g_setup->server.Served() + "/big.bin";
  for (auto _ : state) {
    sftp_file file = sftp_open(connection->Sftp(), remote.c_str(), O_RDONLY, 0);
    // O_TRUNC empties the file of the previous iteration, so nothing has to be removed first.
    const int out = open((g_setup->downloads / "plain.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ssize_t n = 0;
    // sftp_read may return less than a full block, so only the n bytes received are written. It
    // returns 0 at the end of the file and a negative number on an error; both end the loop.
    while (file && (n = sftp_read(file, buffer.data(), buffer.size())) > 0)
      if (write(out, buffer.data(), static_cast<std::size_t>(n)) != n) break;
    close(out);
    if (file) sftp_close(file);
  }
}

void LibsshUpload(benchmark::State& state) {
  auto connection = OpenConnection();
  if (!connection) return state.SkipWithError("no connection");
  std::vector<char> buffer(kBlock);
  // A name of its own, so that the file checked by the pane's upload is left alone.
  const std::string remote = g_setup->server.Served() + "/plain-up.bin";
  for (auto _ : state) {
    sftp_file file = sftp_open(connection->Sftp(), remote.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open((g_setup->local / "up.bin").c_str(), O_RDONLY);
    ssize_t n = 0;
    while (file && (n = read(in, buffer.data(), buffer.size())) > 0)
      if (sftp_write(file, buffer.data(), static_cast<std::size_t>(n)) != n) break;
    close(in);
    if (file) sftp_close(file);
  }
}

// OpenSSH's sftp client running one batch command.
void OpenSshSftp(benchmark::State& state, const std::string& command) {
  const QString batch = QString::fromStdString((g_setup->local / "batch").string());
  // The temporary stream is closed at the end of this statement, so the command is on disk before
  // sftp opens the file. Download and upload use the same batch file, each rewriting it before its
  // loop.
  std::ofstream(batch.toStdString()) << command << "\n";
  // BatchMode keeps sftp from stopping at a prompt nobody would answer. The run's own known hosts
  // file lets it accept the server's key, and "-F /dev/null" keeps the user's ssh configuration
  // from changing the result.
  const QStringList arguments{"-q", "-b", batch, "-B", QString::number(kBlock), "-i",
                              QString::fromStdString(g_setup->target.identityFile), "-P",
                              QString::number(g_setup->target.port), "-o", "BatchMode=yes", "-o",
                              QString::fromStdString("UserKnownHostsFile=" + g_setup->options.knownHostsFile),
                              "-F", "/dev/null", QString::fromStdString(UserName() + "@127.0.0.1")};
  for (auto _ : state) {
    // Not zero when sftp cannot be started, when it crashes, or when the transfer fails, since a
    // failed command ends a batch with an error status.
    if (QProcess::execute("sftp", arguments) != 0) return state.SkipWithError("sftp failed");
  }
}

void OpenSshDownload(benchmark::State& state) {
  // The remote name is relative to the folder the session starts in. The local path is absolute,
  // because sftp inherits this process's working directory.
  OpenSshSftp(state, "get big.bin " + (g_setup->downloads / "openssh.bin").string());
}

void OpenSshUpload(benchmark::State& state) {
  OpenSshSftp(state, "put " + (g_setup->local / "up.bin").string() + " openssh-up.bin");
}

constexpr std::uintmax_t kHugeBytes = 1ull << 30;

// Runs the window's event loop until `done`, with a 1 ms timer; the longest time between two
// of its ticks, in milliseconds.
template <class Done>
double LongestTickGap(Done done) {
  QElapsedTimer clock;
  clock.start();
  // Counting starts with the clock, so the wait for the first tick is a gap too. Ticks at 1.0, 2.1
  // and 9.6 ms give gaps of 1.0, 1.1 and 7.5, and the result is 7.5.
  qint64 last = clock.nsecsElapsed(), longest = 0;
  QTimer timer;
  // Qt's default coarse timers may shift their ticks, which would show up here as gaps the
  // transfer did not cause.
  timer.setTimerType(Qt::PreciseTimer);
  // The lambda refers to local variables; the timer is declared after them and so is destroyed
  // before them.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  timer.start(1);
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return static_cast<double>(longest) / 1e6;
}

// The pane's host with its folder listed.
bool ListFolder(PaneHost& pane) {
  if (!pane.host) return false;
  // Listed and waited for beforehand, so that this work does not fall into the part being
  // measured.
  pane.host->ListFolder();
  WaitUntilIdle(pane);
  return true;
}

void PelornDownloadTickGap(benchmark::State& state) {
  PaneHost pane;
  if (!ListFolder(pane)) return state.SkipWithError("no connection");
  double longest = 0;
  for (auto _ : state) {
    fs::remove(g_setup->downloads / "huge.bin");
    ::SendCopyDataText(pane.host->CoreFrame(), nullptr, pelorn::kRequestDownload, u"huge.bin");
    longest = std::max(longest, LongestTickGap([&] { return !pane.host->Busy(); }));
  }
  if (fs::file_size(g_setup->downloads / "huge.bin") != kHugeBytes) state.SkipWithError("incomplete download");
  state.counters["longest_tick_gap_ms"] = longest;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kHugeBytes));
}

void PelornStopDownload(benchmark::State& state) {
  PaneHost pane;
  if (!ListFolder(pane)) return state.SkipWithError("no connection");
  double longest = 0;
  for (auto _ : state) {
    // Starting the download and waiting for the progress bar, the sign that it is under way, stay
    // out of the time. Only the stop is measured.
    state.PauseTiming();
    fs::remove(g_setup->downloads / "huge.bin");
    ::SendCopyDataText(pane.host->CoreFrame(), nullptr, pelorn::kRequestDownload, u"huge.bin");
    while (!pane.pane.IsShowProgressCtrl()) QApplication::processEvents();
    state.ResumeTiming();
    // The benchmark library reports an average over the iterations; this clock is there to keep
    // the slowest single stop.
    QElapsedTimer clock;
    clock.start();
    ::PostMessage(pane.host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpStop, 0);
    while (pane.host->Transferring()) QApplication::processEvents();
    longest = std::max(longest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  state.counters["longest_stop_ms"] = longest;
}

bool SetUp() {
  g_setup = new Setup;
  std::string error;
  // The server comes first: its served folder, port and key paths are needed by the steps below.
  if (g_setup->server.Start(g_setup->dir.path().toStdString(), error) != pelorn::test::SshdServer::Started::Yes) {
    std::fprintf(stderr, "bench_sftp: no sshd to measure against %s\n", error.c_str());
    return false;
  }
  g_setup->local = fs::path(g_setup->dir.path().toStdString()) / "local";
  g_setup->downloads = fs::path(g_setup->dir.path().toStdString()) / "downloads";
  fs::create_directories(g_setup->local);
  fs::create_directories(g_setup->downloads);
  const std::string bytes(kBytes, 'x');
  std::ofstream(fs::path(g_setup->server.Served()) / "big.bin", std::ios::binary) << bytes;
  std::ofstream(g_setup->local / "up.bin", std::ios::binary) << bytes;
  // resize_file needs an existing file, so an empty one is created first.
  std::ofstream{fs::path(g_setup->server.Served()) / "huge.bin"};
  fs::resize_file(fs::path(g_setup->server.Served()) / "huge.bin", kHugeBytes);  // sparse: no room on disk
  const std::string hostKey = g_setup->server.Path("host_ed25519.pub");
  std::ifstream keyFile(hostKey);
  std::string keyLine;
  std::getline(keyFile, keyLine);
  g_setup->options.knownHostsFile = g_setup->server.Path("known_hosts");
  // The first line of the public key file starts with the key type, which is what a known hosts
  // entry expects after the host. The bracketed form ties the entry to this port.
  std::ofstream(g_setup->options.knownHostsFile) << "[127.0.0.1]:" << g_setup->server.Port() << " " << keyLine << "\n";
  g_setup->options.readConfigFiles = false;
  g_setup->target = {UserName(), "127.0.0.1", g_setup->server.Port(), g_setup->server.Path("user_ed25519")};
  return true;
}
}  // namespace

// The part before the slash names the program and the rest the case; PrintRatios in main is given
// the same strings, so a renamed case must change in both places.
BENCHMARK(PelornDownload)->Name("pelorn/download-32M")->Unit(benchmark::kMillisecond);
BENCHMARK(LibsshDownload)->Name("libssh-loop/download-32M")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSshDownload)->Name("openssh-sftp/download-32M")->Unit(benchmark::kMillisecond);
BENCHMARK(PelornUpload)->Name("pelorn/upload-32M")->Unit(benchmark::kMillisecond);
// The iteration count is fixed because one run already copies 1 GiB. This case and the stop have
// no counterpart to compare with and are not in the ratio list.
BENCHMARK(PelornDownloadTickGap)->Name("pelorn/download-1G-tick-gap")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PelornStopDownload)->Name("pelorn/stop-download")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LibsshUpload)->Name("libssh-loop/upload-32M")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSshUpload)->Name("openssh-sftp/upload-32M")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // QApplication cannot start without a display, so the platform has to be chosen before it is
  // constructed.
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (!SetUp()) {
    delete g_setup;
    return 0;  // nothing to measure against
  }
  // QApplication has by now taken its own options out of argv, which leaves the rest to the
  // benchmark library.
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("pelorn", {"libssh-loop", "openssh-sftp"}, {"download-32M", "upload-32M"});
  benchmark::Shutdown();
  delete g_setup;
  return 0;
}
