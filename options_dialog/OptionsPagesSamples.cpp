// Sample content of the General, Keyboard and mouse, Log and View pages, for pictures of
// them. Every place a sample shows is a folder of its own, removed with the page; nothing of
// the user's settings is read or written.
#include <memory>

#include <QTemporaryDir>

#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/settings/GlobalOptionListener.h>
#include <pelorn/settings/OptionTable.h>

namespace {
std::u16string FolderOf(const QTemporaryDir& dir, const char* name) {
  std::u16string path = pelorn::FromUtf8(dir.path().toStdString());
  AppendPath(path, pelorn::FromUtf8(name));
  EnsureFolderExistRecursive(path);
  return path;
}

// A session folder with two session files, and a third entry whose file is missing.
class GeneralSample : public COptsGeneralPage {
 public:
  GeneralSample() {
    m_strSessionFolder = FolderOf(m_dir, "Sessions");
    m_strDefault = FolderOf(m_dir, "Default Sessions");
    for (const char* name : {"build-server.pln", "lab/router.pln"}) {
      std::u16string path = m_strSessionFolder;
      AppendPath(path, pelorn::FromUtf8(name));
      EnsureFolderExistRecursive(path.substr(0, path.rfind(u'/')));
      CreateEmptyFile(path);
      m_AutoStartList.push_back(path);
    }
    m_AutoStartList.push_back(m_strSessionFolder + u"/retired/old-gateway.pln");
    m_nStartTabType = 1;
    m_strStartSessionGroup = u"Lab";
    m_nAddrBarDefProtocol = 2;
    m_nSshAuthUiType = 0;
  }
  BOOL OnInitDialog() override {
    COptsGeneralPage::OnInitDialog();
    m_listAutoStart.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
  }

 protected:
  std::u16string DefaultSessionFolder() const override { return m_strDefault; }
  void EnumerateSessionGroups(std::vector<std::u16string>& groups) const override {
    groups = {u"Lab", u"Production", u"Routers"};
  }

 private:
  QTemporaryDir m_dir;
  std::u16string m_strDefault;
};

class KeyboardMouseSample : public COptsKeyboardMousePage {
 public:
  KeyboardMouseSample() {
    m_strWordDelimiters = pelorn::kDefaultWordDelimiters;
    m_nMouseMiddleButton = 2;
    m_nMouseRightButton = 1;
    m_bLeftClickMoveCursor = 1;
    m_bCopyOnSelect = 1;
    m_bUseHyperlink = 1;
    m_strUrlLinkType = pelorn::kDefaultUrlLinkType;
    m_bIncludeNewLineChar = 1;
    m_nPasteMultiLineCode = 1;
  }
};

class LogSample : public COptsLogPage {
 public:
  LogSample() {
    m_strDefault = FolderOf(m_dir, "Logs");
    m_strLogFolder = FolderOf(m_dir, "Session Logs");
    m_bLogConnection = 1;
    m_strLogFile = u"Connection.log";
  }

 protected:
  std::u16string DefaultLogFolder() const override { return m_strDefault; }

 private:
  QTemporaryDir m_dir;
  std::u16string m_strDefault;
};

// The host's side of the View page: a default tab colour, and previews that go nowhere.
class SampleListener : public CGlobalOptionListener {
 public:
  void OnTransparencyChanged(int, int) override {}
  void OnTransparencyPercentChanged(int) override {}
  void OnSessionFolderChanged() override {}
  void OnTabDefaultColorChanged(int) override {}
  void OnReserved() override {}
  COLORREF GetDefaultTabColor() override { return 0x00C08040; }
  void OnTabMaxWidthChanged(int) override {}
  void* GetOwnerWindow() override { return nullptr; }
};

class ViewSample : public COptsViewPage {
 public:
  // No record: the sample previews nothing and reads no settings.
  ViewSample() : COptsViewPage(&m_listener, nullptr) {
    m_bTransparent = 1;
    m_nTransPercent = 75;
    m_bTransOpaqueOnMouseOver = 1;
    m_nTabDefaultColor = 0x002080E0;  // a chosen orange, not the host's default
    m_nTabMaxWidth = 1;
  }

 private:
  SampleListener m_listener;
};

const pelorn::ui::DialogSample kGeneral{IDD_OPTS_GENERAL, [] { return std::make_unique<GeneralSample>(); }};
const pelorn::ui::DialogSample kKeyboardMouse{IDD_OPTS_KEYBOARD_MOUSE,
                                              [] { return std::make_unique<KeyboardMouseSample>(); }};
const pelorn::ui::DialogSample kLog{IDD_OPTS_LOG, [] { return std::make_unique<LogSample>(); }};
const pelorn::ui::DialogSample kView{IDD_OPTS_VIEW, [] { return std::make_unique<ViewSample>(); }};
}  // namespace
