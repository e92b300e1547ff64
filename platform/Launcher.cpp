#include <pelorn/platform/Launcher.h>

#include <glib.h>

#include <pelorn/platform/LazySymbol.h>

#include <memory>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/ReplaceableHandler.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/XdgBaseDirectories.h>

#ifndef PELORN_INSTALL_DATADIR
#define PELORN_INSTALL_DATADIR "/usr/local/share"
#endif

namespace pelorn {
namespace {

constexpr unsigned IDS_NO_HELP_PAGE = 64960;
const DefaultStrings kStrings{
    {IDS_NO_HELP_PAGE, u"No help page is installed for this topic (%s/%s).\n\n"
                       u"The help pages are installed with the Pelorn packages under "
                       u"share/doc/pelorn/help."},
};

// Starts the program directly (the first argument is looked up in PATH); detached, so the
// library never waits for it and leaves no zombie behind.
int SpawnDetached(const std::vector<std::u16string>& argv, const std::u16string& workingFolder) {
  if (argv.empty() || argv.front().empty()) return 0;
  std::vector<std::string> args;
  for (const auto& a : argv) args.push_back(ToUtf8(a));
  std::vector<char*> cargv;
  for (auto& a : args) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const std::string folder = ToUtf8(workingFolder);
  GError* error = nullptr;
  gboolean ok = PELORN_GLIB(g_spawn_async)(folder.empty() ? nullptr : folder.c_str(), cargv.data(), nullptr,
                              static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL),
                              nullptr, nullptr, nullptr, &error);
  if (!ok) {
    __WriteInfoAppLog(1, u"Launcher: cannot start %s: %s", argv.front(),
                      FromUtf8(error ? error->message : ""));
    PELORN_GLIB(g_clear_error)(&error);
    return 0;
  }
  return 1;
}

ReplaceableHandler<LaunchHandler>& Handler() {
  static ReplaceableHandler<LaunchHandler> handler;
  return handler;
}

// A section or topic is one plain name: no folder steps, nothing hidden.
bool IsPlainName(const std::u16string& s) {
  if (s.empty() || s.front() == u'.') return false;
  for (char16_t c : s) {
    bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
              c == u'_' || c == u'-' || c == u'.';
    if (!ok) return false;
  }
  return true;
}

std::u16string HelpFileName(const std::u16string& topic) {
  return topic.find(u'.') == std::u16string::npos ? topic + u".html" : topic;
}

// The address set for the product's help ("HelpAddress" under the product key, user hive
// first, then the machine hive), with {section} and {topic} filled in or, without them,
// "/<section>/<topic>.html" appended.
std::u16string HelpAddress(const std::u16string& product, const std::u16string& section,
                           const std::u16string& topic) {
  std::u16string address;
  for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    CRegistry reg;
    if (reg.Open(hive, u"Software\\Quintaro\\" + product + u"\\8", 0, KEY_READ))
      address = reg.GetValue(u"HelpAddress", u"");
    if (!address.empty()) break;
  }
  if (address.empty()) return address;
  bool web = address.rfind(u"https://", 0) == 0 || address.rfind(u"http://", 0) == 0 ||
             address.rfind(u"file://", 0) == 0;
  if (!web) return {};
  if (ReplaceAll(address, u"{section}", section) + ReplaceAll(address, u"{topic}", topic) == 0) {
    while (!address.empty() && address.back() == u'/') address.pop_back();
    address += u"/" + section + u"/" + HelpFileName(topic);
  }
  return address;
}

// The data folders searched for the local help tree, most personal first.
std::vector<std::u16string> DataFolders() {
  std::vector<std::u16string> folders;
  if (std::string home = XdgHomeFolder(XdgHome::Data); !home.empty()) folders.push_back(FromUtf8(home));
  for (const std::string& dir : XdgSearchFolders(XdgDirs::Data)) folders.push_back(FromUtf8(dir));
  folders.push_back(FromUtf8(PELORN_INSTALL_DATADIR));
  return folders;
}

// The shell takes a word that begins with "#" for the start of a comment; a command-line text
// here has no comments, so such a "#" is escaped before the text is split.
std::u16string WithoutComments(const std::u16string& text) {
  std::u16string out;
  char16_t quote = 0;
  bool wordStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (quote == 0 && wordStart && c == u'#') out += u'\\';
    out += c;
    if (c == u'\\' && quote != u'\'' && i + 1 < text.size()) {
      out += text[++i];
      wordStart = false;
      continue;
    }
    if (quote == 0 && (c == u'"' || c == u'\'')) quote = c;
    else if (quote != 0 && c == quote) quote = 0;
    wordStart = quote == 0 && (c == u' ' || c == u'\t' || c == u'\n');
  }
  return out;
}

}  // namespace

bool SplitCommandLine(const std::u16string& text, std::vector<std::u16string>& argv) {
  argv.clear();
  const std::string utf8 = ToUtf8(WithoutComments(text));
  gint argc = 0;
  gchar** parts = nullptr;
  GError* error = nullptr;
  if (!PELORN_GLIB(g_shell_parse_argv)(utf8.c_str(), &argc, &parts, &error)) {
    bool empty = error && error->domain == PELORN_GLIB(g_shell_error_quark)() && error->code == G_SHELL_ERROR_EMPTY_STRING;
    PELORN_GLIB(g_clear_error)(&error);
    return empty;  // nothing but white space is no command, but no error either
  }
  for (gint i = 0; i < argc; ++i) argv.push_back(FromUtf8(parts[i]));
  PELORN_GLIB(g_strfreev)(parts);
  return true;
}

int StartProgram(const std::vector<std::u16string>& argv, const std::u16string& workingFolder) {
  LaunchHandler handler = Handler().Get();
  if (handler) return handler(argv, workingFolder);
  return SpawnDetached(argv, workingFolder);
}

int ShellOpen(const std::u16string& target) {
  if (target.empty()) return 0;
  // A target that begins with "-" would be read as an option of xdg-open.
  std::u16string arg = target.front() == u'-' ? u"./" + target : target;
  return StartProgram({u"xdg-open", arg});
}

LaunchHandler SetLaunchHandler(LaunchHandler handler) {
  return Handler().Replace(std::move(handler));
}

}  // namespace pelorn

int ZrOpenHelpFile(const std::u16string& product, const std::u16string& section,
                   const std::u16string& topic) {
  if (!pelorn::IsPlainName(product) || !pelorn::IsPlainName(section) ||
      (!topic.empty() && !pelorn::IsPlainName(topic))) {
    __WriteInfoAppLog(1, u"Help: refused topic %s/%s of %s", section, topic, product);
    return 0;
  }
  const std::u16string page = topic.empty() ? std::u16string(u"index") : topic;
  std::u16string address = pelorn::HelpAddress(product, section, page);
  if (!address.empty()) return pelorn::ShellOpen(address);
  const std::u16string tree = u"/doc/" + pelorn::ToLower(product) + u"/help/";
  const std::vector<std::u16string> folders = pelorn::DataFolders();
  for (const auto& folder : folders) {
    const std::u16string candidate = folder + tree + section + u"/" + pelorn::HelpFileName(page);
    if (DoesFileExist(candidate)) return pelorn::ShellOpen(candidate);
  }
  __WriteInfoAppLog(1, u"Help: no help page for %s/%s of %s", section, page, product);
  // Help that opens nothing, or another page than the one asked for without a word, would
  // look like a dead or wrong button: the person is told, then gets the index where there is one.
  AfxMessageBox(csFmt(AfxLoadString(pelorn::IDS_NO_HELP_PAGE), section, page), MB_OK | MB_ICONINFORMATION);
  for (const auto& folder : folders) {
    const std::u16string index = folder + tree + u"index.html";
    if (DoesFileExist(index)) return pelorn::ShellOpen(index);
  }
  return 0;
}
