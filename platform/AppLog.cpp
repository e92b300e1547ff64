#include <pelorn/platform/AppLog.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <mutex>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/PrivateTempFolder.h>
#include <pelorn/platform/ReplaceableHandler.h>
#include <pelorn/platform/SettingsFolderChoice.h>
#include <pelorn/platform/XdgBaseDirectories.h>

namespace pelorn {
namespace {

// A log larger than this is renamed to "Pelorn.log.1" (replacing the older one) before the
// next line is written, so the log never grows without bound.
constexpr off_t kRotateSize = 4 * 1024 * 1024;

std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}

ReplaceableHandler<AppLogSink>& Sink() {
  static ReplaceableHandler<AppLogSink> sink;
  return sink;
}

// One line of the log: local time, process id, level and the text, with line breaks and
// other control characters escaped so that a text can never forge a line.
std::string FormatLine(int level, const std::u16string& text) {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  struct tm tm;
  localtime_r(&tv.tv_sec, &tm);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d [%d] %d ",
                tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(tv.tv_usec / 1000), static_cast<int>(getpid()), level);
  std::string line = stamp;
  for (char c : ToUtf8(text)) {
    if (c == '\n') line += "\\n";
    else if (c == '\r') line += "\\r";
    else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') line += '?';
    else line += c;
  }
  line += '\n';
  return line;
}

void AppendToFile(const std::u16string& path, const std::string& line) {
  if (path.empty()) return;
  EnsureFolderExistRecursive(path.substr(0, path.rfind(u'/')));
  const std::string file = ToUtf8(path);
  struct stat st;
  if (stat(file.c_str(), &st) == 0 && st.st_size > kRotateSize)
    std::rename(file.c_str(), (file + ".1").c_str());
  // Not through a link (it could point anywhere), and never waiting on a FIFO put in its place.
  int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return;
  }
  // One write per line: O_APPEND keeps lines of several processes whole.
  ssize_t ignored = write(fd, line.data(), line.size());
  (void)ignored;
  close(fd);
}

}  // namespace

void WriteAppLogLine(int level, const std::u16string& text) {
  if (AppLogSink sink = Sink().Get()) {
    sink(level, text);
    return;
  }
  // Chosen before the lock: judging the log folder may itself write a line (to the stand-in).
  const std::u16string path = AppLogFilePath();
  std::lock_guard<std::mutex> lock(LogMutex());
  AppendToFile(path, FormatLine(level, text));
}

void SetAppLogSink(AppLogSink sink) {
  Sink().Replace(std::move(sink));
}

std::u16string AppLogFilePath() {
  const std::u16string state = FromUtf8(XdgHomeFolder(XdgHome::State));
  if (state.empty()) return state;
  // A log in a folder others can write could be a file of theirs that collects the user's lines.
  const std::u16string folder = SafeSettingsFolderOr(state + u"/Pelorn", [] {
    return PrivateTempFolderFor(u"state/Pelorn");
  });
  return folder.empty() ? folder : folder + u"/Pelorn.log";
}

}  // namespace pelorn
