// Sample content of the key customisation dialog, for pictures of its two modes: a quick
// button being edited (the unnamed sample) and a key bound to a text to send ("key"). Each
// owns what it shows; neither reads nor writes a file.
#include <memory>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandList.h>

namespace {

// The button set of the quick button sample, in memory only.
class QuickButtonSample : public CKeyCustomizeDlg {
 public:
  QuickButtonSample()
      : CKeyCustomizeDlg(u"Deploy", GetFunctionString(pelorn::kFunctionRunScript),
                         u"/home/sam/scripts/deploy.py", u"--target staging", 1, 4, nullptr, &m_set, 1, 0) {
    m_strDescription = u"Deploys the current branch to the staging servers.";
    for (const char16_t* label : {u"Deploy", u"Tail syslog", u"Disk usage"}) {
      CQuickCommand command;
      command.m_strLabel = label;
      command.m_nType = pelorn::kFunctionSendText;
      m_set.Add(command);
    }
  }

 private:
  CQuickCommandList m_set;
};

class KeySample : public CKeyCustomizeDlg {
 public:
  KeySample()
      : CKeyCustomizeDlg(u"Ctrl+Shift+F5", GetFunctionString(pelorn::kFunctionSendText),
                         u"cd ~/projects\r\ngit status", u"", 0, 0) {
    m_strDescription = u"Where my projects stand";
  }
};

const pelorn::ui::DialogSample kQuickButton{IDD_KEY_CUSTOMIZE,
                                            [] { return std::make_unique<QuickButtonSample>(); }};
const pelorn::ui::DialogSample kKey{IDD_KEY_CUSTOMIZE, "key", [] { return std::make_unique<KeySample>(); }};

}  // namespace
