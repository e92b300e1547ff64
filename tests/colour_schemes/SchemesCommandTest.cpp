// pelornctl schemes, run as a person runs it: output, exit status and what changed on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "SchemeTestSupport.h"
#include "support/RunPelornctl.h"

using namespace pelorn::test;
namespace fs = std::filesystem;

namespace {

using Result = ProgramResult;

// Runs pelornctl with arguments already quoted for the shell.
Result Pelornctl(const std::string& args) { return RunPelornctlLine(args); }

}  // namespace

TEST(SchemesCommand, ListShowsEveryBuiltinWithItsNineteenColours) {
  // The folder is still empty of schemes at this point: the first run of the program puts the
  // built-in ones there before listing them. The copy further down needs that too, since it takes
  // the XTerm file as its source.
  const Result r = Pelornctl("schemes list");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("XTerm\te5e5e5 ffffff 000000 000000 bb0000 006400 c8af00 1e90f5 bb00bb "
                       "00cdcd ebebeb 555555 ff5555 55ff55 fff555 50beff ff55ff 55ffff ffffff\n"),
            std::string::npos)
      << r.out;
  // The output has no heading or closing line, so the number of line breaks is the number of
  // schemes. One more file below must therefore give exactly ten.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 9);

  // A file name with a line break or a tab still gives one line with one tab.
  fs::copy_file(SchemeFile("XTerm"), SchemeFile("two\nlines\tand tab"));
  const Result odd = Pelornctl("schemes list");
  EXPECT_EQ(std::count(odd.out.begin(), odd.out.end(), '\n'), 10) << odd.out;
  // The leading line break in the searched text pins the name to the start of a line. The line
  // break and tab inside the name come out as \x0a and \x09, so the one real tab left is the
  // separator before the colours, and splitting a line at its first tab stays correct.
  EXPECT_NE(odd.out.find("\ntwo\\x0alines\\x09and tab\te5e5e5 "), std::string::npos) << odd.out;
}

// A new name may not hold what would show it as another or reordered; an existing file of
// such a name is still listed, escaped.
TEST(SchemesCommand, NewNamesRefuseControlsAndBidirectionalOverrides) {
  // The literal is split after \xae because a hex escape takes in every hex digit that follows,
  // and the "e" of "evil" is one. The names cover two bidirectional controls, a two-byte control
  // character and a plain tab.
  for (const char* name : {"evil\xe2\x80\xae" "evil", "iso\xe2\x81\xa6" "x", "c1\xc2\x85" "x", "tab\tx"}) {
    SCOPED_TRACE(name);
    // The single quotes bring the raw bytes through the shell unchanged, so it is the program that
    // has to refuse them.
    const Result refused = Pelornctl(std::string("schemes rename XTerm '") + name + "'");
    EXPECT_EQ(refused.status, 2);
    EXPECT_FALSE(fs::exists(SchemeFile(name)));
    // The source must still be there, so the name has to be checked before anything is moved. In
    // the first round this also shows that a refused command fills a fresh folder, as no list ran
    // before it.
    EXPECT_TRUE(fs::exists(SchemeFile("XTerm")));
  }
  fs::copy_file(SchemeFile("XTerm"), SchemeFile("old\xe2\x80\xaename"));
  EXPECT_NE(Pelornctl("schemes list").out.find("\nold\\u202ename\t"), std::string::npos);
}

// A killed "schemes new" left its temporary file: the next new scheme removes it once it is
// older than any write takes, and leaves a fresh one (a writer may be in the middle of it).
TEST(SchemesCommand, TemporaryFilesOfAKilledNewAreRemovedByTheNextOne) {
  ASSERT_EQ(Pelornctl("schemes list").status, 0);
  const std::string folder = SchemeFolder() + "/";
  // Both leftovers have the same shape: a dot, the scheme's file name, ".tmp-" and six characters.
  // The stale one carries the very name that "schemes new" is about to use, so it must not get in
  // the way of that either.
  const std::string stale = WriteTextFile(folder + ".New Scheme.scs.tmp-AbC123", "[Color Scheme]\n");
  const std::string fresh = WriteTextFile(folder + ".Other.scs.tmp-XyZ789", "[Color Scheme]\n");
  // Only the modification time is set back; the other file keeps the time of its writing a moment
  // ago. The test thus fixes that five minutes count as old and a few moments do not, and leaves
  // the exact limit open.
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  const Result made = Pelornctl("schemes new");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
}

TEST(SchemesCommand, BadInputGivesOneLineAndStatusTwoAndChangesNothing) {
  const std::string out = TestRoot() + "/x.pcs";
  // Each of the three files is wrong in its own way: the first has the section of an export but
  // another ending, the second has the right ending but no [Names] section, and the third has a
  // scheme's ending but no scheme text.
  WriteTextFile(TestRoot() + "/plain.txt", "[Names]\ncount=0\n");
  WriteTextFile(TestRoot() + "/foreign.pcs", "[Settings]\nname0=XTerm\n");
  WriteTextFile(TestRoot() + "/foreign.scs", "root:x:0:0:root:/root:/bin/sh\n");
  const char* cases[] = {
      "schemes export '%OUT%' XTerm Nope",
      "schemes export /proc/version XTerm",  // a readable file that cannot be replaced
      "schemes import '%ROOT%/missing.pcs'",
      "schemes import '%ROOT%/plain.txt'",
      "schemes import '%ROOT%/foreign.pcs'",
      "schemes import '%ROOT%/foreign.scs'",
      "schemes import '%ROOT%/x.pcs' --on-conflict bogus",
      "schemes copy Nope",
      "schemes rename Nope Other",
      "schemes rename XTerm '../Outside'",
      "schemes rename XTerm 'New Black'",
      "schemes delete Nope",
      "schemes",
  };
  Pelornctl("schemes list");  // the first run fills the folder
  // The listing holds the names and all colours, so comparing it again after the loop reveals a
  // scheme that was added, removed, renamed or recoloured by any of the refused commands.
  const std::string before = Pelornctl("schemes list").out;
  // Each entry is taken as a std::string of its own, because the placeholders are replaced in it.
  // The paths are known only at run time and so cannot stand in the table.
  for (std::string args : cases) {
    for (auto [key, value] : {std::pair<std::string, std::string>{"%OUT%", out}, {"%ROOT%", TestRoot()}}) {
      // The search starts over after each replacement and ends when the key is gone. With a test
      // root of /r, "schemes export '%OUT%' XTerm Nope" becomes "schemes export '/r/x.pcs' XTerm
      // Nope".
      for (size_t at; (at = args.find(key)) != std::string::npos;) args.replace(at, key.size(), value);
    }
    SCOPED_TRACE(args);
    const Result r = Pelornctl(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // In the first case XTerm exists and only Nope does not. The export must fail as a whole,
  // without leaving a file that holds just the schemes it found.
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(Pelornctl("schemes list").out, before);
}

TEST(SchemesCommand, ExportImportAndEditsOfTheSchemeFiles) {
  const std::string file = "'" + TestRoot() + "/two.pcs'";
  // XTerm is named twice and counted once, hence "exported 2" below. The command differs here from
  // CTermColorList::Export, which writes a repeated index again.
  const Result exported = Pelornctl("schemes export " + file + " XTerm 'New Black' XTerm");
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "exported 2 scheme(s) to " + TestRoot() + "/two.pcs\n");
  // Without --on-conflict a taken name is skipped. Both names are taken, so nothing is imported,
  // yet this is a success with status 0 and not an error.
  const Result skip = Pelornctl("schemes import " + file);
  EXPECT_EQ(skip.status, 0);
  EXPECT_NE(skip.out.find("imported 0"), std::string::npos) << skip.out;
  const Result renamed = Pelornctl("schemes import " + file + " --on-conflict rename");
  EXPECT_NE(renamed.out.find("imported 2"), std::string::npos) << renamed.out;
  EXPECT_TRUE(fs::exists(SchemeFile("XTerm (2)")));
  EXPECT_TRUE(fs::exists(SchemeFile("New Black (2)")));

  EXPECT_EQ(Pelornctl("schemes new").out, "New Scheme\n");
  // The import above already made "XTerm (2)", so the copy finds its first choice taken and adds a
  // second mark instead of counting up to (3). The expected name depends on this order of
  // commands.
  EXPECT_EQ(Pelornctl("schemes copy XTerm").out, "XTerm (2) (2)\n");
  EXPECT_EQ(Pelornctl("schemes rename 'XTerm (2) (2)' Mine").status, 0);
  EXPECT_TRUE(fs::exists(SchemeFile("Mine")));
  EXPECT_EQ(Pelornctl("schemes delete Mine").status, 0);
  EXPECT_FALSE(fs::exists(SchemeFile("Mine")));
}

TEST(SchemesCommand, ATakenSchemeFileNameFollowsOnConflict) {
  const std::string file = "'" + TestRoot() + "/XTerm.scs'";
  WriteTextFile(TestRoot() + "/XTerm.scs", "[Color Scheme]\ntext=010203\n");
  // Fills the folder, so that an XTerm scheme exists and the imported file's name is already
  // taken. A scheme file has no name inside; the name comes from the file name.
  Pelornctl("schemes list");
  const std::string before = ReadTextFile(SchemeFile("XTerm"));
  const Result skipped = Pelornctl("schemes import " + file);
  EXPECT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_EQ(skipped.out, "imported 0 scheme(s)\n");
  EXPECT_EQ(ReadTextFile(SchemeFile("XTerm")), before);
  const Result renamed = Pelornctl("schemes import " + file + " --on-conflict rename");
  EXPECT_EQ(renamed.out, "imported 1 scheme(s), the last \"XTerm (2)\"\n") << renamed.err;
  EXPECT_NE(ReadTextFile(SchemeFile("XTerm (2)")).find("text=010203"), std::string::npos);
  // Overwrite comes last because it destroys the original that the skip and rename steps compare
  // with or must leave alone. It acts on XTerm itself although "XTerm (2)" exists by now.
  const Result overwritten = Pelornctl("schemes import " + file + " --on-conflict overwrite");
  EXPECT_EQ(overwritten.out, "imported 1 scheme(s), the last \"XTerm\"\n") << overwritten.err;
  EXPECT_NE(ReadTextFile(SchemeFile("XTerm")).find("text=010203"), std::string::npos);
}

TEST(SchemesCommand, ExportReplacesOnlyAnExportFileUnlessForced) {
  // The name has the ending of an export file but the content is plain text, so a refusal here has
  // to come from looking into the file.
  const std::string notes = TestRoot() + "/notes.pcs";
  WriteTextFile(notes, "my notes\n");
  const Result refused = Pelornctl("schemes export '" + notes + "' XTerm");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
  EXPECT_EQ(ReadTextFile(notes), "my notes\n");
  // An export file is replaced by the next export, and anything with --force.
  const std::string out = "'" + TestRoot() + "/out.pcs'";
  ASSERT_EQ(Pelornctl("schemes export " + out + " XTerm").status, 0);
  EXPECT_EQ(Pelornctl("schemes export " + out + " 'New Black'").status, 0);
  // The new scheme must be name0. Had the second export added to the file instead of replacing it,
  // XTerm would still hold that place.
  EXPECT_NE(ReadTextFile(TestRoot() + "/out.pcs").find("name0=New Black"), std::string::npos);
  EXPECT_EQ(Pelornctl("schemes export '" + notes + "' XTerm --force").status, 0);
  EXPECT_NE(ReadTextFile(notes).find("name0=XTerm"), std::string::npos);
}

// Files that read as schemes but are another program's (a terminal's settings, a user's X
// resources, an index some other tool wrote), or a read-only earlier export: kept unless
// forced, whatever else they hold.
TEST(SchemesCommand, ExportReplacesOnlyItsOwnWritableExportsUnlessForced) {
  // A full set of sixteen colours, so that the settings text below contains a complete, readable
  // scheme and cannot be turned down merely for missing colours.
  const std::string palette = R"("black": "#000000", "red": "#cc0000", "green": "#00cc00",
      "yellow": "#cccc00", "blue": "#0000cc", "purple": "#cc00cc", "cyan": "#00cccc",
      "white": "#cccccc", "brightBlack": "#555555", "brightRed": "#ff5555",
      "brightGreen": "#55ff55", "brightYellow": "#ffff55", "brightBlue": "#5555ff",
      "brightPurple": "#ff55ff", "brightCyan": "#55ffff", "brightWhite": "#ffffff")";
  const std::string settings = R"({"profiles": {"list": [{"name": "shell"}]},
    "actions": [{"keys": "ctrl+c", "command": "copy"}],
    "schemes": [{"name": "Mine", "foreground": "#ffffff", "background": "#000000", )" + palette + "}]}\n";
  std::string xresources = "Xft.dpi: 96\n*.font: Monospace 11\n*.foreground: #ffffff\n*.background: #000000\n";
  // The remainder keeps each colour at six hex digits: for i = 12 the line is "*.color12:
  // #102010", where the whole number would have given seven digits.
  for (int i = 0; i < 16; ++i) xresources += "*.color" + std::to_string(i) + ": #10" + std::to_string(i % 10) + "010\n";
  const struct {
    const char* name;
    std::string content;
    const char* flags;
  } others[] = {
      {"settings.json", settings, " --format json"},
      {"settings-trailing.json", settings + "{}\n", " --format json"},
      {".Xresources", xresources, " --format xresources"},
      {"other.pcs", "[Names]\ncount=1\nname0=Mine\n[Mine]\ntext=ffffff\n", ""},
  };
  // The second entry of the table puts another JSON value after a complete one, and the last has a
  // matching count, name and section. Being well formed is thus not enough to be taken for an
  // export of this program.
  for (const auto& other : others) {
    SCOPED_TRACE(other.name);
    const std::string path = TestRoot() + "/" + other.name;
    WriteTextFile(path, other.content);
    const Result refused = Pelornctl("schemes export '" + path + "' XTerm" + other.flags);
    EXPECT_EQ(refused.status, 2);
    // Status 2 alone could come from any bad input, so the reason in the message is checked as
    // well.
    EXPECT_NE(refused.err.find("this program exported; nothing written (--force replaces it)"),
              std::string::npos) << refused.err;
    EXPECT_EQ(ReadTextFile(path), other.content);
  }
  for (const char* flags : {"", " --format json", " --format xresources"}) {
    SCOPED_TRACE(flags);
    // The flags become part of the file name, as in "mine --format json", which gives each round a
    // file of its own. The path needs its quotes because of these spaces.
    const std::string path = TestRoot() + "/mine" + flags;
    ASSERT_EQ(Pelornctl("schemes export '" + path + "' XTerm" + flags).status, 0);
    // The file is this program's own export and would be replaced without question. Its read-only
    // mode, set only after the export, is the one thing that makes the next export refuse.
    chmod(path.c_str(), 0444);
    const std::string before = ReadTextFile(path);
    const Result readOnly = Pelornctl("schemes export '" + path + "' 'New Black'" + flags);
    EXPECT_EQ(readOnly.status, 2);
    EXPECT_NE(readOnly.err.find("is read-only; nothing written (--force replaces it)"), std::string::npos)
        << readOnly.err;
    EXPECT_EQ(ReadTextFile(path), before);
    ASSERT_EQ(Pelornctl("schemes export '" + path + "' 'New Black' --force" + flags).status, 0);
    EXPECT_NE(ReadTextFile(path).find("New Black"), std::string::npos);
  }
}

TEST(SchemesCommand, ExportInAnotherFormatReplacesOnlyItsOwnKindUnlessForced) {
  for (const char* format : {"json", "xresources"}) {
    SCOPED_TRACE(format);
    // The file names have no ending that would tell the format, so --format alone decides how the
    // existing file is judged and what is written.
    const std::string notes = TestRoot() + "/notes-" + format;
    WriteTextFile(notes, "my notes\n");
    const std::string flags = std::string(" --format ") + format;
    const Result refused = Pelornctl("schemes export '" + notes + "' XTerm" + flags);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_EQ(ReadTextFile(notes), "my notes\n");
    // An earlier export of that format is replaced; anything else only with --force.
    const std::string out = TestRoot() + "/out-" + format;
    ASSERT_EQ(Pelornctl("schemes export '" + out + "' XTerm" + flags).status, 0);
    ASSERT_EQ(Pelornctl("schemes export '" + out + "' 'New Black'" + flags).status, 0);
    EXPECT_NE(ReadTextFile(out).find("New Black"), std::string::npos);
    ASSERT_EQ(Pelornctl("schemes export '" + notes + "' XTerm --force" + flags).status, 0);
    EXPECT_NE(ReadTextFile(notes).find("XTerm"), std::string::npos);
  }
}
