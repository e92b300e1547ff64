// Texts in another language: a catalogue built by lrelease from a translator's file, chosen
// by the languages asked for, English for whatever it lacks or cannot be read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Placeholders.h>
#include <pelorn/platform/ui/Catalogue.h>
#include <pelorn/platform/ui/QtText.h>

namespace {
using namespace pelorn;

constexpr unsigned kFolderMissing = 9950;
constexpr unsigned kPlainString = 9951;
constexpr unsigned kUntranslated = 9952;
constexpr unsigned kBadPlaceholders = 9953;
const DefaultStrings kStrings{
    {kFolderMissing, u"The folder \"%s\" does not exist."},
    {kPlainString, u"Open File"},
    {kUntranslated, u"Only in English"},
    {kBadPlaceholders, u"%d of %s"},
};

const char* kGermanTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="%1">
<context><name>Strings</name>
<message><source>The folder "%s" does not exist.</source><comment>9950</comment><translation>Der Ordner „%s“ existiert nicht.</translation></message>
<message><source>Open File</source><comment>9951</comment><translation>Datei öffnen</translation></message>
<message><source>%d of %s</source><comment>9953</comment><translation>%s von %d</translation></message>
<message><source>Open File</source><comment>4</comment><translation>Falsche Nummer</translation></message>
</context>
<context><name>Templates</name>
<message><source>&amp;Browse...</source><translation>&amp;Durchsuchen...</translation></message>
<message><source>Unfinished</source><translation type="unfinished">Unfertig</translation></message>
</context>
</TS>
)";

class Catalogue : public ::testing::Test {
 public:
  // Builds pelorn_<file>.qm from the German entries above, stated to be of `stated`.
  void Build(const std::string& file, const char* stated = "de_DE") {
    const QString ts = m_dir.path() + QStringLiteral("/pelorn_") + QString::fromStdString(file) + QStringLiteral(".ts");
    QFile out(ts);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QString::fromUtf8(kGermanTs).arg(QString::fromLatin1(stated)).toUtf8());
    out.close();
    QString qm = ts;
    qm.replace(QStringLiteral(".ts"), QStringLiteral(".qm"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(PELORN_LRELEASE),
                                {QStringLiteral("-silent"), QStringLiteral("-nounfinished"), ts, QStringLiteral("-qm"), qm}),
              0);
  }
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    ui::SetCatalogueFolder(m_dir.path());
    SetAppLogSink([this](int, const std::u16string& line) { m_log.push_back(ui::ToQString(line).toStdString()); });
  }
  void TearDown() override {
    ui::UninstallLanguage();
    ui::SetCatalogueFolder({});
    SetAppLogSink({});
  }
  std::u16string Template(const std::u16string& text) { return AfxTranslateText(text); }

  QTemporaryDir m_dir;
  std::vector<std::string> m_log;
};

TEST_F(Catalogue, TranslatesByNumberAndTextAndKeepsEnglishForWhatItLacks) {
  Build("de");
  ASSERT_EQ(ui::InstallLanguage({"de_AT", "de"}), "de");
  EXPECT_EQ(AfxLoadString(kFolderMissing), u"Der Ordner „%s“ existiert nicht.");
  EXPECT_EQ(AfxLoadString(kPlainString), u"Datei öffnen");  // not the entry of number 4
  EXPECT_EQ(AfxLoadString(kUntranslated), u"Only in English");
  // Placeholders in another order would format the number as a text: English instead.
  EXPECT_EQ(AfxLoadString(kBadPlaceholders), u"%d of %s");
  EXPECT_EQ(Template(u"&Browse..."), u"&Durchsuchen...");
  EXPECT_EQ(Template(u"Unfinished"), u"Unfinished");
  EXPECT_EQ(Template(u"Not in the catalogue"), u"Not in the catalogue");
  const auto missing = ui::InstalledCatalogue()->Untranslated();
  const std::vector<ui::CCatalogueModule::Miss> expected{
      {0, u"Not in the catalogue"}, {0, u"Unfinished"}, {kUntranslated, u"Only in English"},
      {kBadPlaceholders, u"%d of %s"}};
  EXPECT_EQ(missing.size(), expected.size());
  for (const auto& miss : expected)
    EXPECT_NE(std::find_if(missing.begin(), missing.end(), [&](const auto& m) { return !(m < miss) && !(miss < m); }),
              missing.end())
        << ui::ToQString(miss.english).toStdString();
  EXPECT_TRUE(m_log.empty());

  ui::UninstallLanguage();
  EXPECT_EQ(AfxLoadString(kPlainString), u"Open File");
  EXPECT_EQ(Template(u"&Browse..."), u"&Browse...");
}

TEST_F(Catalogue, QtsOwnButtonsFollowTheLanguage) {
  Build("de");
  ASSERT_EQ(ui::InstallLanguage({"de"}), "de");
  QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
  EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Speichern"));
  ui::UninstallLanguage();
  QDialogButtonBox english(QDialogButtonBox::Cancel);
  EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancel"));
}

TEST_F(Catalogue, TheFirstLanguageWithACatalogueWinsAndEnglishEndsTheSearch) {
  Build("de");
  EXPECT_EQ(ui::InstallLanguage({"fr_FR", "fr", "de"}), "de");
  EXPECT_EQ(AfxLoadString(kPlainString), u"Datei öffnen");
  EXPECT_EQ(ui::InstallLanguage({"en_GB", "de"}), "");
  EXPECT_EQ(AfxLoadString(kPlainString), u"Open File");
  EXPECT_EQ(ui::InstallLanguage({}), "");
  EXPECT_TRUE(m_log.empty());
}

// A catalogue that is missing, damaged, empty or of another language: English, one log line,
// and never an empty text.
TEST_F(Catalogue, AMissingDamagedOrWrongCatalogueFallsBackToEnglishWithOneLogLine) {
  struct Case {
    const char* name;
    std::function<void(Catalogue&)> make;
    const char* logged;
  };
  const Case cases[] = {
      {"missing", [](Catalogue&) {}, "no catalogue for de"},
      {"damaged", [](Catalogue& t) {
         QFile f(t.m_dir.path() + QStringLiteral("/pelorn_de.qm"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd garbage", 24));
       }, "cannot be read"},
      {"empty", [](Catalogue& t) {
         QFile f(t.m_dir.path() + QStringLiteral("/pelorn_de.qm"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       }, "cannot be read"},
      {"French under a German name", [](Catalogue& t) { t.Build("de", "fr_FR"); }, "another language"},
      {"a folder", [](Catalogue& t) { QDir(t.m_dir.path()).mkdir(QStringLiteral("pelorn_de.qm")); }, "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(m_dir.path() + QStringLiteral("/pelorn_de.qm"));
    QDir(m_dir.path()).rmdir(QStringLiteral("pelorn_de.qm"));
    m_log.clear();
    c.make(*this);
    EXPECT_EQ(ui::InstallLanguage({"de_DE", "de"}), "");
    EXPECT_EQ(AfxLoadString(kPlainString), u"Open File");
    EXPECT_EQ(Template(u"&Browse..."), u"&Browse...");
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log.front().find(c.logged), std::string::npos) << m_log.front();
  }
}

// A host that installed a module of its own before the language keeps its entries (its
// wording, its menus) with the language for the rest, and has its module back afterwards.
TEST_F(Catalogue, AHostModuleInstalledBeforeTheLanguageKeepsItsEntriesAndComesBack) {
  Build("de");
  CResourceModule host;
  host.AddString(kUntranslated, u"The host's own wording");
  host.AddMenu(7, {{ResourceMenuItem::Command, 1, u"&Open", {}}});
  const CResourceModule* before = AfxSetResourceModule(&host);
  ASSERT_EQ(ui::InstallLanguage({"de"}), "de");
  EXPECT_EQ(AfxLoadString(kUntranslated), u"The host's own wording");
  EXPECT_EQ(AfxLoadString(kPlainString), u"Datei öffnen");
  EXPECT_EQ(Template(u"&Browse..."), u"&Durchsuchen...");
  ASSERT_NE(AfxFindMenu(7), nullptr);
  EXPECT_EQ(AfxFindMenu(7)->front().text, u"&Open");
  ui::UninstallLanguage();
  EXPECT_EQ(&AfxGetResourceModule(), &host);
  EXPECT_EQ(AfxLoadString(kPlainString), u"Open File");
  EXPECT_EQ(AfxLoadString(kUntranslated), u"The host's own wording");
  AfxSetResourceModule(before);
}

// A host that puts a few strings of its own in front (a pane's hint) keeps the language of
// every other text, and gets it all back when it takes them away.
TEST_F(Catalogue, AHostsOwnStringsInFrontOfTheLanguageKeepItForEveryOtherText) {
  Build("de");
  ASSERT_EQ(ui::InstallLanguage({"de"}), "de");
  CResourceModuleOverlay host;
  host.AddString(kUntranslated, u"Connecting to example.org");
  const CResourceModule* previous = AfxSetResourceModule(&host);
  host.SetBehind(previous);
  EXPECT_EQ(AfxLoadString(kUntranslated), u"Connecting to example.org");
  EXPECT_EQ(AfxLoadString(kPlainString), u"Datei öffnen");
  EXPECT_EQ(AfxLoadString(kFolderMissing), u"Der Ordner „%s“ existiert nicht.");
  EXPECT_EQ(Template(u"&Browse..."), u"&Durchsuchen...");
  {
    // Menus and key tables too come from behind when the overlay has none of its own.
    CResourceModule behind;
    behind.AddMenu(7, {{ResourceMenuItem::Command, 1, u"&Open", {}}});
    behind.AddAccelerators(7, {ACCEL{FVIRTKEY, 0x70, 1}});
    const CResourceModuleOverlay overlay(&behind);
    ASSERT_NE(overlay.FindMenu(7), nullptr);
    EXPECT_EQ(overlay.FindMenu(7)->front().text, u"&Open");
    EXPECT_NE(overlay.FindAccelerators(7), nullptr);
    EXPECT_EQ(overlay.FindMenu(8), nullptr);
  }
  AfxSetResourceModule(previous);
  EXPECT_EQ(AfxLoadString(kUntranslated), u"Only in English");
  EXPECT_EQ(AfxLoadString(kPlainString), u"Datei öffnen");
}

// A language name a host passes on unchecked (a setting, an argument) names a file only when
// it is a plain tag: steps out of the catalogue folder reach no catalogue elsewhere.
TEST_F(Catalogue, ANameThatIsNoLanguageTagReachesNoFileOutsideTheFolder) {
  Build("de", "");  // a catalogue that states no language, beside the folder
  ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("catalogues/pelorn_x")));
  ui::SetCatalogueFolder(m_dir.path() + QStringLiteral("/catalogues"));
  for (const char* hostile : {"x/../../pelorn_de", "x/../../pelorn_de.qm\0"}) {
    SCOPED_TRACE(hostile);
    m_log.clear();
    EXPECT_EQ(ui::InstallLanguage({hostile}), "");
    EXPECT_EQ(AfxLoadString(kPlainString), u"Open File");
    ASSERT_FALSE(m_log.empty());
    EXPECT_NE(m_log.front().find("no language tag"), std::string::npos) << m_log.front();
  }
  // The same catalogue in the folder, by its tag, is found.
  ui::SetCatalogueFolder(m_dir.path());
  EXPECT_EQ(ui::InstallLanguage({"pt_BR", "de"}), "de");
  EXPECT_EQ(AfxLoadString(kPlainString), u"Datei öffnen");
}

TEST(CataloguePlaceholders, ATranslationKeepsThePlaceholdersInTheirOrder) {
  struct Case {
    const char16_t* english;
    const char16_t* translation;
    bool keeps;
  };
  const Case cases[] = {
      {u"The folder \"%s\" does not exist.", u"Der Ordner „%s“ existiert nicht.", true},
      {u"Enter an integer between %d and %d.", u"Geben Sie eine ganze Zahl zwischen %d und %d ein.", true},
      {u"%d of %s", u"%s von %d", false},
      {u"%s is already in the list.", u"Bereits in der Liste.", false},
      {u"Open File", u"Datei %s öffnen", false},
      {u"100%% done", u"100%% fertig", true},
      {u"Write %FILEPATH where the file name goes.", u"Schreiben Sie %FILEPATH an die Stelle.", true},
      {u"%-5d items", u"%5d Einträge", false},
      {u"60%", u"60 %", true},
      // A numbered placeholder ends at its digits: the words after it are the translator's.
      {u"%1 matching options", u"%1 passende Einstellungen", true},
      {u"Quick button set: %1 (%2 buttons)", u"Satz Schnellschaltflächen: %1 (%2 Schaltflächen)", true},
      {u"Could not open %1", u"%1 lässt sich nicht öffnen", true},
      {u"%1 of %2 copied", u"%2 Dateien, davon %1 kopiert", true},  // Qt fills each by its number
      {u"%1 of %2 copied", u"%1 kopiert", false},
      {u"%d of %d copied", u"%d von %d kopiert", true},
      {u"%5d items", u"%5d Einträge", true},
      {u"%s of %d", u"%d von %s", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pelorn::KeepsPlaceholders(c.english, c.translation), c.keeps) << ui::ToQString(c.translation).toStdString();
}
}  // namespace
