#include <pelorn/platform/SettingsFolderChoice.h>

#include <map>
#include <mutex>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FolderSafety.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>

#include "SettingsFolderTestHooks.h"

namespace pelorn {
namespace {

struct Verdicts {
  std::mutex m;
  std::map<std::u16string, std::u16string> chosen;  // folder -> the folder used for it
};

Verdicts& TheVerdicts() {
  static Verdicts verdicts;
  return verdicts;
}

}  // namespace

std::u16string SafeSettingsFolderOr(const std::u16string& folder,
                                    const std::function<std::u16string()>& fallback,
                                    const std::u16string& meanwhile) {
  Verdicts& verdicts = TheVerdicts();
  {
    std::lock_guard<std::mutex> lock(verdicts.m);
    if (const auto it = verdicts.chosen.find(folder); it != verdicts.chosen.end()) return it->second;
  }
  std::string problem;
  const bool safe = IsSettingsTreeSafe(ToUtf8(folder), problem);
  std::u16string used = safe ? folder : fallback();
  bool first = false;
  {
    // Of two threads judging the folder at once, the verdict kept first is the answer for
    // both: a stand-in made twice would split the settings between two folders.
    std::lock_guard<std::mutex> lock(verdicts.m);
    const auto [kept, added] = verdicts.chosen.emplace(folder, used);
    first = added;
    used = kept->second;
  }
  // Said after the verdict is kept: the log line may itself ask for the log folder.
  if (!safe && first) {
    const std::u16string text =
        csFmt(u"Pelorn does not use the settings folder %s: %s. Until that is changed, settings are "
              u"kept in %s.%s",
              folder, FromUtf8(problem), used, meanwhile.empty() ? meanwhile : u" " + meanwhile);
    __WriteInfoAppLog(1, u"%s", text);
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
  }
  return used;
}

void ForgetSettingsFolderVerdictsForTesting() {
  Verdicts& verdicts = TheVerdicts();
  std::lock_guard<std::mutex> lock(verdicts.m);
  verdicts.chosen.clear();
}

}  // namespace pelorn
