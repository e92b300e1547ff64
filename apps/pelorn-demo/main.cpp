// pelorn-demo: a host program of PelornLib. It shows every part of the library in one window
// (menus and shortcuts from the key map, quick buttons, a terminal area in a colour scheme and
// font, web search, the options dialog, the file manager pane), or draws that window to a PNG.
//   pelorn-demo [--folder DIR] [--download-folder DIR] [--set NAME]
//   pelorn-demo --sftp [USER@]HOST[:PORT] [--identity FILE] [--inactivity SECONDS]
//   pelorn-demo --picture FILE [--show options] [--folder DIR]   (offscreen, with sample content;
//                                                  the pane shows DIR when one is given)
#include <CLI/CLI.hpp>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <pelorn/platform/ServiceModule.h>
#include <pelorn/platform/ui/Catalogue.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/quick_commands/QuickCommandList.h>

#include "DemoWindow.h"
#include "Picture.h"
#include "SftpTarget.h"

namespace {

// Pictures are made with settings of their own: a private HOME and XDG folders in a temporary
// folder, so the user's files are neither read nor written and every picture looks the same.
void UsePrivateSettings(const QTemporaryDir& root) {
  const std::string base = root.path().toStdString();
  for (const char* folder : {"home", "config", "state", "data", "cache"})
    std::filesystem::create_directories(base + "/" + folder);
  setenv("HOME", (base + "/home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
  setenv("XDG_STATE_HOME", (base + "/state").c_str(), 1);
  setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (base + "/cache").c_str(), 1);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "pelorn-demo: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"A host program of PelornLib: every part of the library in one window"};
  std::string folder;
  std::string downloadFolder;
  std::string quickSet;
  std::string sftp;
  std::string identity;
  long inactivity = 30;
  std::string picture;
  std::string show;
  cli.add_option("--folder", folder,
                 "the folder the file manager pane shows (default: your home folder; in a picture, a sample folder)");
  cli.add_option("--download-folder", downloadFolder, "where the pane's downloads go (default: your Downloads folder)");
  cli.add_option("--set", quickSet, "the quick button set shown (default: the first set)");
  auto* sftpOption = cli.add_option("--sftp", sftp, "the pane on an SFTP server: [USER@]HOST[:PORT] (no user: the SSH configuration's)");
  cli.add_option("--identity", identity, "the private key file of the SFTP login")->needs(sftpOption);
  cli.add_option("--inactivity", inactivity, "seconds an SFTP request waits on a server that sends nothing (default: 30)")
      ->needs(sftpOption)
      ->check(CLI::Range(1L, 86400L));
  auto* pictureOption = cli.add_option("--picture", picture, "draw the window to this PNG file and exit");
  bool dark = false;
  cli.add_flag("--dark", dark, "the dark theme");
  cli.add_option("--show", show, "what the picture shows over the window: options")
      ->needs(pictureOption)
      ->check(CLI::IsMember({"options"}));
  pictureOption->excludes(sftpOption);
  cli.set_version_flag("--version", "pelorn-demo " PELORN_DEMO_VERSION);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // A bad argument: one line and exit status 2, as the project's other programs do.
    std::string text = e.what();
    if (text.size() > 1 && std::islower(static_cast<unsigned char>(text[1])))
      text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return Fail(text + " (see --help)");
  }

  pelorn::demo::DemoSettings settings;
  settings.dark = dark;
  if (!sftp.empty()) {
    std::string error;
    settings.sftp = pelorn::demo::ParseSftpTarget(sftp, error);
    if (!settings.sftp) return Fail("--sftp " + sftp + ": " + error);
    settings.sftp->identityFile = identity;
    settings.sftpInactivitySeconds = inactivity;
  }

  QTemporaryDir pictureRoot;
  if (!picture.empty()) {
    if (!pictureRoot.isValid()) return Fail("no temporary folder for the picture's settings");
    UsePrivateSettings(pictureRoot);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The pane shows the folder given, else a sample home folder.
    if (folder.empty()) {
      folder = pictureRoot.path().toStdString() + "/home";
      pelorn::demo::MakeSampleFolder(folder);
    }
    settings.quickSetInMemory = pelorn::demo::MakeSampleQuickSet();
    settings.quickSet = "Servers";
  }

  // The folders are checked before Qt starts, so that a wrong one is told in one line.
  if (folder.empty()) folder = QDir::homePath().toStdString();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return Fail("--folder " + folder + ": no such folder");
  settings.folder = std::filesystem::canonical(folder, error).string();
  if (!downloadFolder.empty() && !std::filesystem::is_directory(downloadFolder, error))
    return Fail("--download-folder " + downloadFolder + ": no such folder");

  // The window uses every service of the library (the pane's dates and icons, the font list):
  // a service module missing from the installation is told in one line before it is built.
  if (std::string why; !pelorn::LoadEveryServiceModule(&why)) {
    std::fprintf(stderr, "pelorn-demo: %s\n", why.c_str());
    return 1;
  }

  QApplication app(argc, argv);
  // The library's own messages (AfxMessageBox) and its questions to the person (a scheme import
  // meeting a taken name) become this application's dialogs only when the host asks for it,
  // and only once a QApplication exists to show them.
  pelorn::ui::InstallPromptRouting();
  // The language of the locale; run from its build tree, the demo takes that build's catalogues.
  if (QCoreApplication::applicationDirPath() == QStringLiteral(PELORN_DEMO_BUILD_DIR))
    pelorn::ui::SetCatalogueFolder(QStringLiteral(PELORN_BUILD_CATALOGUES));
  pelorn::ui::InstallLanguageFromLocale();
  QApplication::setOrganizationName(QStringLiteral("Quintaro"));
  QApplication::setApplicationName(QStringLiteral("pelorn-demo"));
  // No display name: Qt would append it to every window title ("Pelorn — Pelorn Demo" on the
  // library's message boxes). The window and the library's dialogs name themselves.
  QApplication::setApplicationVersion(QStringLiteral(PELORN_DEMO_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("pelorn-demo"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pelorn-demo.svg")));
  if (!picture.empty()) QApplication::setStyle(QStringLiteral("Fusion"));

  if (downloadFolder.empty() && picture.empty())
    downloadFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
  settings.downloadFolder = downloadFolder;
  if (!quickSet.empty()) settings.quickSet = quickSet;

  pelorn::demo::DemoWindow window(std::move(settings));
  if (!picture.empty()) {
    if (!pelorn::demo::RenderWindowPicture(window, picture, show == "options"))
      return Fail("could not write " + picture);
    return 0;
  }
  if (!window.PaneError().empty())
    std::fprintf(stderr, "pelorn-demo: the file manager pane: %s\n", window.PaneError().c_str());
  window.show();
  // The keyboard focus from the start, also without a window manager to give it.
  window.activateWindow();
  return QApplication::exec();
}
