/*
 * Sends help requests to the installed opener or, when that is empty, to ZrOpenHelpFile. The
 * opener is a single static, created on first use and shared by both functions.
 */
#include <pelorn/options_dialog/AdvHelp.h>

#include <pelorn/platform/Launcher.h>

namespace pelorn {
namespace {
HelpOpener& Opener() {
  static HelpOpener opener;
  return opener;
}
}  // namespace

HelpOpener SetHelpOpener(HelpOpener opener) {
  HelpOpener previous = std::move(Opener());
  Opener() = std::move(opener);
  return previous;
}

int OpenAdvHelp(const std::u16string& section, const std::u16string& topic) {
  if (Opener()) return Opener()(u"Pelorn", section, topic);
  return ZrOpenHelpFile(u"Pelorn", section, topic);
}
}  // namespace pelorn
