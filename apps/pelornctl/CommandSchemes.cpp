// pelornctl schemes: lists, exports, imports and edits the terminal colour schemes.
#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <pelorn/colour_schemes/ColorKeys.h>
#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/ForeignSchemeImport.h>
#include <pelorn/colour_schemes/SchemeExportFile.h>
#include <pelorn/colour_schemes/SchemeImportLimit.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/colour_schemes/SchemeName.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/platform/Text.h>

#include "Command.h"
#include "SettingsFileCheck.h"
#include "SchemeCommands.h"

namespace pelornctl {
namespace {

std::u16string SchemeFolder() {
  std::u16string folder;
  AfxGetColorSchemePath(folder, nullptr);
  return folder;
}

// Find gives a negative number for an unknown name. That ends the command here, so callers can use
// the unsigned index directly, but only with the list it was looked up in.
unsigned IndexOf(const CTermColorList& list, const std::string& name) {
  const int index = list.Find(Widen(name));
  if (index < 0) throw CommandFailure("no colour scheme named \"" + name + "\"");
  return static_cast<unsigned>(index);
}

// The names of the ".scs" files of the scheme folder.
std::vector<std::u16string> SchemeFileNames() {
  std::vector<std::u16string> names;
  // The callback has no captures, so the vector travels through the context pointer. The cast
  // inside must match the type of the last argument.
  EnumFile(SchemeFolder(), u"scs",
           [](const std::u16string& file, void* context) {
             // Drops the four characters of ".scs", which leaves the scheme name that Find
             // expects: "Night.scs" becomes "Night".
             static_cast<std::vector<std::u16string>*>(context)->push_back(
                 file.substr(0, file.size() - 4));
             return 1;
           },
           &names);
  return names;
}

// The library leaves out what it cannot read without a word; the listing says so (exit 1).
void ReportUnreadSchemeFiles(const CTermColorList& list) {
  // Problems are gathered into one text and thrown at the end with status 1, so a bad
  // ColorInfo.ini does not hide unread scheme files.
  std::string problems;
  const std::u16string info = SchemeFolder() + u"/ColorInfo.ini";
  std::string bytes;
  // A missing ColorInfo.ini is no problem. It is reported only when reading it failed, or when it
  // was read but does not parse.
  const pelorn::FileReadResult read = pelorn::ReadSettingsFileBytes(Narrow(info), bytes);
  if (read == pelorn::FileReadResult::Failed ||
      (read == pelorn::FileReadResult::Ok && !CIniFile().Parse(bytes)))
    problems = Narrow(info) + " cannot be read, so the folder is not upgraded";
  int unread = 0;
  std::string first;
  for (const std::u16string& name : SchemeFileNames()) {
    if (list.Find(name) >= 0) continue;
    // Made by another process since the list was read (files are complete once they have
    // their name): no unreadable file.
    if (CTermColors().ReadColorFile(name)) continue;
    // Only the first name is kept as an example, while the count goes on. Three unread files
    // starting with A.scs give "3 scheme file(s) cannot be read and are not listed (A.scs, ...)".
    if (unread++ == 0) first = Narrow(name) + ".scs";
  }
  // These entries are added to the same count, and one of them becomes the example only if no
  // unread scheme file was found before.
  for (const std::string& odd : NonRegularEntries(SchemeFolder(), "scs")) {
    if (unread++ == 0) first = odd;
  }
  if (unread > 0) {
    if (!problems.empty()) problems += "; ";
    problems += std::to_string(unread) + " scheme file(s) cannot be read and are not listed (" +
                OneLine(first) + (unread > 1 ? ", ..." : "") + ")";
  }
  if (!problems.empty()) throw CommandFailure(problems, 1);
}

// The report on unread files comes last because it may throw: the schemes that could be read are
// then already printed, even though the command ends with status 1.
void List() {
  CTermColorList list(1);
  for (unsigned i = 0; i < list.GetCount(); ++i) {
    const CTermColors& scheme = list.GetColors(i);
    std::string line = Shown(scheme.Name()) + "\t";
    const pelorn::ColorSlots slots = scheme.GetSlots();
    for (int slot = 0; slot < pelorn::kColorSlotCount; ++slot) {
      // The first colour follows the tab directly; the space goes only before the later ones, so a
      // script can split the line at the tab and then at spaces.
      line += (slot ? " " : "") + Narrow(pelorn::ColorToText(slots[slot]));
    }
    std::cout << line << "\n";
  }
  ReportUnreadSchemeFiles(list);
}

// Whether the target may be replaced is settled first, and every name is looked up before anything
// is written, so an unknown scheme name leaves an existing file as it was.
void Export(const std::string& file, const std::vector<std::string>& names, bool force) {
  const std::u16string path = Widen(file);
  RequireReplaceableExport(
      file, force,
      [](const std::string& bytes) {
        CIniFile content;
        return content.Parse(bytes) && pelorn::IsOwnExportFile(content);
      },
      "a scheme export file");
  CTermColorList list(1);
  std::vector<unsigned> indices;
  for (const std::string& name : names) {
    const unsigned index = IndexOf(list, name);
    // A name given twice is written once: the file would otherwise name it twice.
    if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
  }
  // At least one NAME is required on the command line, so there is something to export and zero
  // can be taken as a failed write. The count printed below is of different schemes: "A A B"
  // reports 2.
  if (list.Export(indices, path) == 0) throw ExportWriteFailure(file);
  std::cout << "exported " << indices.size() << " scheme(s) to " << file << "\n";
}

// The map's at() throws for a word it does not hold. The option's IsMember check keeps such words
// out, so a new choice must be added both here and there.
int ConflictAction(const std::string& choice) {
  static const std::map<std::string, int> actions = {
      {"rename", pelorn::kImportUnderNewName},
      {"overwrite", pelorn::kImportOverwrite},
      {"skip", pelorn::kImportSkip}};
  return actions.at(choice);
}

// A ".scs" file whose name the list holds already: the library's import refuses it without
// asking, so the --on-conflict choice is made here.
int ImportTakenSchemeFile(CTermColorList& list, const CIniFile& content, const std::u16string& name,
                          int action, std::u16string& last) {
  // Skipping is a success with nothing imported: `last` stays as it was, and Import then prints
  // "imported 0 scheme(s)" without a name.
  if (action == pelorn::kImportSkip) return 0;
  CTermColors colors;
  colors.ReadFromIni(content, u"Color Scheme");
  // Renaming picks a suggested name and adds the scheme through the list. Overwriting keeps the
  // name and writes the scheme file directly, without going through the list.
  const std::u16string target =
      action == pelorn::kImportUnderNewName ? pelorn::SuggestImportName(list, name) : name;
  colors.SetName(target);
  bool written = false;
  if (action == pelorn::kImportUnderNewName) {
    const unsigned index = list.AddColors(colors);
    // AddColors reports failure by an index that is not below the count, so the count must be read
    // after the call.
    written = index < list.GetCount();
  } else {
    written = colors.WriteColorFile(target) != 0;
  }
  if (!written) throw CommandFailure("cannot write the scheme file of \"" + Narrow(target) + "\"");
  last = target;
  return 1;
}

// How many schemes of an export file an import must write with `action`: those whose name is
// free, and those taken unless they are skipped. A smaller count means a write failed.
int SchemesToWrite(const CTermColorList& list, const CIniFile& content, int action) {
  // Names that cannot be scheme names are left out. Of A, B and C with B already in the list,
  // "skip" gives 2, while "rename" and "overwrite" give 3.
  int count = 0;
  for (const std::u16string& name : pelorn::ReadExportNames(content)) {
    if (!pelorn::IsNewSchemeName(name)) continue;
    if (list.Find(name) < 0 || action != pelorn::kImportSkip) ++count;
  }
  return count;
}

// A given format, or a path that is not one of the program's own kinds, goes to the foreign
// import. For its own files the content is checked before the scheme list is opened, and a file
// with a single scheme takes another way than an export file, because the name of the scheme then
// comes from the file name.
void Import(const std::string& file, const std::string& onConflict, const std::string& format) {
  const std::u16string path = Widen(file);
  // Other terminals' files are told by their content.
  if (!format.empty() || !pelorn::IsOwnSchemeFilePath(path))
    return ImportForeignSchemes(file, format, ConflictAction(onConflict));
  const bool single = file.ends_with("scs");
  CIniFile content;
  if (!content.Read(path)) throw CommandFailure("cannot read \"" + file + "\"");
  // Another program's ini file would import as black schemes (or as nothing, said as success).
  if (single ? !content.HasSection(u"Color Scheme") : pelorn::ReadExportNames(content).empty()) {
    throw CommandFailure("\"" + file + "\" is not a " +
                         (single ? "scheme file: it has no [Color Scheme] section"
                                 : "scheme export file: it names no scheme"));
  }
  CTermColorList list(1);
  const int action = ConflictAction(onConflict);
  // Answers the library's question about a taken name with the choice from the command line, so
  // the import needs no prompt.
  pelorn::FixedSchemeImportAnswer answer(action);
  std::u16string last;
  int imported = 0;
  if (single) {
    // The scheme name is the last path component without its ending: "/tmp/Night.scs" gives
    // "Night". A path without a slash is used whole.
    const size_t slash = path.rfind(u'/');
    const std::u16string fileName = slash == std::u16string::npos ? path : path.substr(slash + 1);
    const std::u16string name = fileName.substr(0, fileName.size() - 4);
    if (!pelorn::IsNewSchemeName(name))
      throw CommandFailure("cannot import \"" + file + "\": its name cannot be a scheme name");
    // Zero means different things in the two branches. For a taken name it is a skip and no error;
    // for a free name nothing is skipped, so zero from the list's import is a failure.
    if (list.Find(name) >= 0) {
      imported = ImportTakenSchemeFile(list, content, name, action, last);
    } else if ((imported = list.Import(path, last, answer)) == 0) {
      throw CommandFailure("cannot import \"" + file + "\": the scheme file of \"" + Narrow(name) +
                           "\" cannot be created (a file of that name exists, or the folder "
                           "cannot be written)");
    }
  } else {
    // Must be counted before the import: afterwards the new names would be in the list, and with
    // "skip" they would be taken for ones to leave out.
    const int expected = SchemesToWrite(list, content, action);
    imported = list.Import(path, last, answer);
    // The limit is tested before the general failure, since both conditions hold when it is
    // reached. With 150 expected and a limit of 100, 100 imported gives the --max-new message,
    // while 40 imported gives the one about files that cannot be written.
    if (imported < expected && imported >= static_cast<int>(pelorn::MaxImportedSchemes()))
      throw CommandFailure("imported " + std::to_string(imported) + " of " +
                           std::to_string(expected) + " scheme(s) of \"" + file +
                           "\": one import creates at most " +
                           std::to_string(pelorn::MaxImportedSchemes()) + " (--max-new)");
    if (imported < expected)
      throw CommandFailure("imported " + std::to_string(imported) + " of " +
                           std::to_string(expected) + " scheme(s) of \"" + file +
                           "\": the other scheme files cannot be written");
  }
  std::cout << "imported " << imported << " scheme(s)";
  // With nothing imported there is no last name to show.
  if (imported > 0) std::cout << ", the last \"" << Shown(last) << "\"";
  std::cout << "\n";
}

void New() {
  CTermColorList list(1);
  // The list chooses the name of the new scheme, so it is printed for the user to go on with. An
  // index not below the count means that no scheme was made.
  const unsigned index = list.New();
  if (index >= list.GetCount())
    throw CommandFailure("cannot create a new scheme file in " + Narrow(SchemeFolder()));
  std::cout << Shown(list.GetName(index)) << "\n";
}

void Copy(const std::string& name) {
  CTermColorList list(1);
  // Unlike New, Copy signals failure with a negative index, so the result stays signed until it
  // has been tested.
  const int index = list.Copy(IndexOf(list, name));
  if (index < 0) throw CommandFailure("cannot copy the scheme file of \"" + name + "\"");
  std::cout << Shown(list.GetName(static_cast<unsigned>(index))) << "\n";
}

void Rename(const std::string& from, const std::string& to) {
  CTermColorList list(1);
  const unsigned index = IndexOf(list, from);
  const std::u16string name = Widen(to);
  // The list is asked as well as the name rule, so a scheme cannot be renamed to the name it
  // already has: Find would report that as taken.
  if (list.Find(name) >= 0 || !pelorn::IsNewSchemeName(name)) {
    throw CommandFailure("cannot rename \"" + from + "\" to \"" + to +
                         "\": the name is taken or cannot be a file name");
  }
  // Can still fail after the check above, because a file of that name may exist without being in
  // the list, such as one that could not be read.
  if (!list.Rename(index, name)) {
    throw CommandFailure("cannot rename the scheme file of \"" + from + "\" to \"" + to +
                         "\" (a file of that name exists, or the folder cannot be written)");
  }
}

// An unknown name ends in IndexOf, before the list is asked to delete anything.
void Delete(const std::string& name) {
  CTermColorList list(1);
  if (!list.Delete(IndexOf(list, name)))
    throw CommandFailure("cannot delete the scheme file of \"" + name + "\"");
}

void Setup(CLI::App& program) {
  auto* schemes = program.add_subcommand("schemes", "Terminal colour schemes");
  schemes->require_subcommand(1);

  schemes->add_subcommand("list", "Every scheme: name, tab, the 19 colours as rrggbb "
                                  "(text, bold text, background, palette 0-15)")
      ->callback(List);

  auto* exp = schemes->add_subcommand(
      "export", "Write schemes into one export file (.pcs), or as JSON or X resources");
  // Static, as are the other option variables here: the parser holds references to them and the
  // callbacks run after Setup has returned. It also lets the callbacks do without captures.
  static std::string exportFile, exportFormat;
  static std::vector<std::string> exportNames;
  static bool exportForce = false;
  exp->add_option("FILE", exportFile, "export file to write")->required();
  // Takes all the remaining words, so FILE has to come first: "export out.pcs A B" writes A and B
  // into out.pcs.
  exp->add_option("NAME", exportNames, "schemes to export")->required();
  exp->add_flag("--force", exportForce,
                "replace FILE even when it is not a scheme export file (of that format)");
  exp->add_option("--format", exportFormat, "json (scheme objects) or xresources (one scheme)")
      ->check(CLI::IsMember(ForeignExportFormatNames()));
  exp->callback([] {
    // Without --format the text stays empty, which selects the program's own export format.
    if (exportFormat.empty()) return Export(exportFile, exportNames, exportForce);
    ExportForeignSchemes(exportFormat, exportFile, exportNames, exportForce);
  });

  auto* imp = schemes->add_subcommand(
      "import", "Import a scheme file (.scs), an export file (.pcs), or a scheme of another "
                "terminal (.itermcolors, JSON, .colorscheme, X resources, base16 YAML)");
  static std::string importFile, importFormat;
  // The default leaves taken names alone, so nothing is replaced unless asked. It must be set
  // before capture_default_str below, which takes the value for the help text at that moment.
  static std::string onConflict = "skip";
  imp->add_option("FILE", importFile, "file to import")->required();
  imp->add_option("--on-conflict", onConflict,
                  "for a name already taken (.scs and .pcs): rename (import under a new "
                  "name), overwrite, or skip")
      ->check(CLI::IsMember({"rename", "overwrite", "skip"}))
      ->capture_default_str();
  imp->add_option("--format", importFormat, "read the file in this format instead of telling "
                                            "it from the content")
      ->check(CLI::IsMember(ForeignImportFormatNames()));
  static unsigned maxNew = pelorn::kDefaultMaxImportedSchemes;
  // The range refuses 0 while the arguments are parsed, so an import may create at least one
  // scheme.
  imp->add_option("--max-new", maxNew, "the most new schemes the import creates")
      ->check(CLI::Range(1u, 1000000u))
      ->capture_default_str();
  imp->callback([] {
    // The limit has to be set before Import, which reads it back to explain a short count.
    pelorn::SetMaxImportedSchemes(maxNew);
    Import(importFile, onConflict, importFormat);
  });

  AddSchemeCheckCommand(*schemes);

  schemes->add_subcommand("new", "Make a new scheme (prints its name)")->callback(New);

  auto* copy = schemes->add_subcommand("copy", "Duplicate a scheme (prints the new name)");
  static std::string copyName;
  copy->add_option("NAME", copyName, "scheme to copy")->required();
  copy->callback([] { Copy(copyName); });

  auto* rename = schemes->add_subcommand("rename", "Rename a scheme and its file");
  static std::string renameFrom, renameTo;
  rename->add_option("NAME", renameFrom, "scheme to rename")->required();
  rename->add_option("NEW", renameTo, "its new name")->required();
  rename->callback([] { Rename(renameFrom, renameTo); });

  auto* del = schemes->add_subcommand("delete", "Delete a scheme and its file");
  static std::string deleteName;
  del->add_option("NAME", deleteName, "scheme to delete")->required();
  del->callback([] { Delete(deleteName); });
}

// Registers the command during static initialisation; Setup runs when it is given the parser.
const CommandRegistrar kRegistrar{"schemes", Setup};

}  // namespace
}  // namespace pelornctl
