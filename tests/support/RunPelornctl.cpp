#include "RunPelornctl.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string_view>

#include <pelorn/platform/ServiceModule.h>

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

extern char** environ;

namespace fs = std::filesystem;

namespace pelorn::test {
namespace {

// Runs `body` in a child process with its stdout and stderr caught in files of the test's
// root, as user `uid` (and its group) when it is not -1; `body`'s result is the exit status.
// A child of another user starts in the test's tree where it may (else in "/"), since the
// folder the test runs in (the build tree) may be closed to that user.
ProgramResult RunChild(const std::function<int()>& body, long uid) {
  static int run = 0;
  const std::string stem = TestRoot() + "/child-" + std::to_string(++run);
  const std::string outFile = stem + ".out", errFile = stem + ".err";
  std::fflush(nullptr);  // nothing buffered before the fork is written twice
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    if (uid >= 0) {
      if (!BecomeUser(static_cast<unsigned>(uid))) _exit(126);
      if (chdir(TestRoot().c_str()) != 0 && chdir("/") != 0) _exit(126);
    }
    const int status = body();
    std::fflush(nullptr);
    _exit(status);
  }
  ProgramResult result;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  result.out = ReadTextFile(outFile);
  result.err = ReadTextFile(errFile);
  return result;
}

// Runs argv[0] as user `uid` when it is not -1, with the test's environment and `extraEnv`
// ("NAME=value" entries, which replace a variable of the same name).
ProgramResult Run(std::vector<std::string> argv, long uid = -1,
                  std::vector<std::string> extraEnv = {}) {
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::vector<std::string> env = std::move(extraEnv);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const size_t equals = entry.find('=');
    bool replaced = false;
    for (const auto& extra : env)
      replaced = replaced || (equals != std::string::npos && extra.starts_with(entry.substr(0, equals + 1)));
    if (!replaced) env.push_back(entry);
  }
  std::vector<char*> cenv;
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);
  return RunChild(
      [&] {
        execve(cargv[0], cargv.data(), cenv.data());
        return 127;
      },
      uid);
}

// The paths of `paths` that user `uid` cannot reach with access `mode` (R_OK, X_OK), one a line.
std::string OutOfReachFor(long uid, const std::vector<std::string>& paths, int mode) {
  return RunChild(
             [&] {
               for (const auto& path : paths)
                 if (access(path.c_str(), mode) != 0) std::printf("%s\n", path.c_str());
               return 0;
             },
             uid)
      .out;
}

// pelornctl as another user runs it: the build tree may lie in a folder closed to that user
// (root's home, a folder of mktemp -d), so the program, and each library it loads that the
// user could not read where it lies, are copied into a folder of their own beside the test's
// tree that every user may read; the copy finds those libraries through LD_LIBRARY_PATH, which
// the loader searches before the build tree's RUNPATH. Made at the first use for a user in the
// process, removed when the process ends; the folder's name holds the process id, so the copy
// of a test process that crashed or was killed is removed by the next one that makes a copy.
constexpr std::string_view kCopyPrefix = "pelorn-programs-";

class ProgramCopy {
 public:
  static const ProgramCopy& For(unsigned uid) {
    static std::map<unsigned, std::unique_ptr<ProgramCopy>> copies;
    auto& copy = copies[uid];
    if (!copy) copy.reset(new ProgramCopy(uid));
    return *copy;
  }
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;
  ~ProgramCopy() {
    std::error_code ignored;
    if (!m_folder.empty()) fs::remove_all(m_folder, ignored);
  }

  const std::string& Folder() const { return m_folder; }
  std::string Program() const { return m_folder + "/pelornctl"; }
  // Why the copy could not be made, "" once it is.
  const std::string& Failure() const { return m_failure; }

 private:
  explicit ProgramCopy(unsigned uid) {
    RemoveProgramCopiesOfEndedProcesses();
    const fs::path parent = fs::path(TestRoot()).parent_path();
    std::string pattern =
        (parent / (std::string(kCopyPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
      m_failure = "cannot make a folder for a copy of pelornctl beside " + TestRoot();
      return;
    }
    m_folder = pattern;
    std::error_code ec;
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec, ec);
    fs::copy_file(PELORNCTL_PATH, Program(), ec);
    if (ec) {
      m_failure = "cannot copy " + std::string(PELORNCTL_PATH) + " to " + m_folder + ": " + ec.message();
      return;
    }
    for (const auto& [name, path] : LibrariesOutOfReach(uid)) {
      fs::copy_file(path, m_folder + "/" + name, ec);
      if (ec) {
        m_failure = "cannot copy " + path + " to " + m_folder + ": " + ec.message();
        return;
      }
      // The core library loads its service modules from the folder "pelorn" beside itself.
      if (name.starts_with("libpelorn.so")) CopyServiceModules(fs::path(path).parent_path() / "pelorn");
      if (!m_failure.empty()) return;
    }
  }

  void CopyServiceModules(const fs::path& modules) {
    std::error_code ec;
    const std::string target = m_folder + "/pelorn";
    fs::copy(modules, target, fs::copy_options::recursive, ec);
    if (!ec) fs::permissions(target, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec, ec);
    if (ec) m_failure = "cannot copy " + modules.string() + " to " + target + ": " + ec.message();
  }

  // The libraries the loader finds for the built program that `uid` cannot read where they
  // lie: their names and paths.
  static std::vector<std::pair<std::string, std::string>> LibrariesOutOfReach(unsigned uid) {
    const ProgramResult trace = Run({PELORNCTL_PATH}, -1, {"LD_TRACE_LOADED_OBJECTS=1"});
    const std::regex line(R"(^\s*(\S+) => (/\S+) \(0x)");
    std::vector<std::pair<std::string, std::string>> loaded;
    std::istringstream lines(trace.out);
    for (std::string text; std::getline(lines, text);) {
      std::smatch m;
      if (std::regex_search(text, m, line)) loaded.emplace_back(m[1], m[2]);
    }
    std::vector<std::string> paths;
    for (const auto& [name, path] : loaded) paths.push_back(path);
    const std::string unreadable = "\n" + OutOfReachFor(uid, paths, R_OK);
    std::erase_if(loaded, [&](const auto& lib) {
      return unreadable.find("\n" + lib.second + "\n") == std::string::npos;
    });
    return loaded;
  }

  std::string m_folder;
  std::string m_failure;
};

}  // namespace

ProgramResult RunPelornctl(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {PELORNCTL_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(std::move(argv));
}

ProgramResult RunPelornctlLine(const std::string& shellArgs) {
  return Run({"/bin/sh", "-c", "exec \"$0\" " + shellArgs, PELORNCTL_PATH});
}

unsigned UnprivilegedUser() { return geteuid() == 0 ? 65534u : static_cast<unsigned>(geteuid()); }

void GiveTestTreeTo(unsigned uid) {
  if (geteuid() != 0) return;  // only root can give files away (or take them back)
  const auto id = static_cast<uid_t>(uid);
  lchown(TestRoot().c_str(), id, static_cast<gid_t>(id));
  for (const auto& entry : fs::recursive_directory_iterator(TestRoot()))
    lchown(entry.path().c_str(), id, static_cast<gid_t>(id));
}

std::string TestTreeOutOfReach(unsigned uid) {
  if (uid == geteuid()) return "";
  const std::string parent = fs::path(TestRoot()).parent_path().string();
  if (OutOfReachFor(uid, {parent}, X_OK).empty()) return "";
  return "user " + std::to_string(uid) + " cannot enter " + parent +
         ", the folder of the test's tree (set TMPDIR to a folder every user may enter)";
}

void RemoveProgramCopiesOfEndedProcesses() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(TestRoot()).parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kCopyPrefix)) continue;
    const char* end = name.c_str() + name.size();
    pid_t pid = 0;
    const auto [rest, failed] = std::from_chars(name.c_str() + kCopyPrefix.size(), end, pid);
    struct stat st {};
    if (failed != std::errc() || pid <= 0 || rest == end || *rest != '-' ||
        lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
      continue;
    if (kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

std::string PelornctlOutOfReach(unsigned uid) {
  if (uid == geteuid()) return "";
  if (std::string why = TestTreeOutOfReach(uid); !why.empty()) return why;
  const ProgramCopy& copy = ProgramCopy::For(uid);
  if (!copy.Failure().empty()) return copy.Failure();
  if (!OutOfReachFor(uid, {copy.Program()}, X_OK).empty())
    return "user " + std::to_string(uid) + " cannot read the copy of pelornctl, " + copy.Program();
  return "";
}

ProgramResult RunPelornctlAs(unsigned uid, const std::vector<std::string>& args) {
  if (uid == geteuid()) return RunPelornctl(args);
  if (std::string why = PelornctlOutOfReach(uid); !why.empty()) return {127, "", why + "\n"};
  const ProgramCopy& copy = ProgramCopy::For(uid);
  std::vector<std::string> argv = {copy.Program()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string libraryPath = "LD_LIBRARY_PATH=" + copy.Folder();
  if (const char* before = std::getenv("LD_LIBRARY_PATH"); before && *before)
    libraryPath += std::string(":") + before;
  return Run(std::move(argv), uid, {libraryPath});
}

ProgramResult RunAs(unsigned uid, const std::function<int()>& body) {
  // The modules lie in the build tree, which another user may not be able to read (a clone
  // below a private folder): the child gets them already loaded, as a host that loads them at
  // start would.
  if (uid != geteuid()) pelorn::LoadEveryServiceModule();
  return RunChild(body, uid == geteuid() ? -1 : static_cast<long>(uid));
}

}  // namespace pelorn::test
