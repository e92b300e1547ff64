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
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

#include "Command.h"
#include "SchemeCommands.h"

namespace pelornctl {
namespace {

unsigned IndexOf(const CTermColorList& list, const std::string& name) {
  const int index = list.Find(Widen(name));
  if (index < 0) throw CommandFailure("no colour scheme named \"" + name + "\"");
  return static_cast<unsigned>(index);
}

void List() {
  CTermColorList list(1);
  for (unsigned i = 0; i < list.GetCount(); ++i) {
    const CTermColors& scheme = list.GetColors(i);
    std::string line = Shown(scheme.Name()) + "\t";
    const pelorn::ColorSlots slots = scheme.GetSlots();
    for (int slot = 0; slot < pelorn::kColorSlotCount; ++slot) {
      line += (slot ? " " : "") + Narrow(pelorn::ColorToText(slots[slot]));
    }
    std::cout << line << "\n";
  }
}

// Which file a path names and when it last changed; a file written anew (the ini service
// replaces files by renaming a new one over them) never has the stamp of the one before.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};

  bool operator==(const FileStamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

FileStamp StampOf(const std::u16string& path) {
  struct stat info {};
  if (::stat(CAnsiString(path), &info) != 0) return {};
  return {true, info.st_dev, info.st_ino, info.st_mtim};
}

void Export(const std::string& file, const std::vector<std::string>& names) {
  CTermColorList list(1);
  std::vector<unsigned> indices;
  for (const std::string& name : names) {
    const unsigned index = IndexOf(list, name);
    // A name given twice is written once: the file would otherwise name it twice.
    if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
  }
  const std::u16string path = Widen(file);
  const FileStamp before = StampOf(path);
  list.Export(indices, path);
  // The export does not report write failures: a file that is missing, unreadable or still
  // the one that was there before was not written.
  const FileStamp after = StampOf(path);
  CIniFile written;
  if (!after.exists || after == before || !written.Read(path)) {
    throw CommandFailure("cannot write \"" + file + "\"");
  }
  std::cout << "exported " << indices.size() << " scheme(s) to " << file << "\n";
}

int ConflictAction(const std::string& choice) {
  static const std::map<std::string, int> actions = {
      {"rename", pelorn::kImportUnderNewName},
      {"overwrite", pelorn::kImportOverwrite},
      {"skip", pelorn::kImportSkip}};
  return actions.at(choice);
}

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
  pelorn::FixedSchemeImportAnswer answer(ConflictAction(onConflict));
  std::u16string last;
  const int imported = list.Import(path, last, answer);
  if (single && imported == 0) {
    throw CommandFailure("cannot import \"" + file +
                         "\": a scheme of that name exists or the name cannot be a file name");
  }
  std::cout << "imported " << imported << " scheme(s)";
  if (imported > 0) std::cout << ", the last \"" << Shown(last) << "\"";
  std::cout << "\n";
}

void New() {
  CTermColorList list(1);
  const unsigned index = list.New();
  if (index >= list.GetCount()) throw CommandFailure("cannot make a new scheme");
  std::cout << Shown(list.GetName(index)) << "\n";
}

void Copy(const std::string& name) {
  CTermColorList list(1);
  const int index = list.Copy(IndexOf(list, name));
  if (index < 0) throw CommandFailure("cannot copy the scheme file of \"" + name + "\"");
  std::cout << Shown(list.GetName(static_cast<unsigned>(index))) << "\n";
}

void Rename(const std::string& from, const std::string& to) {
  CTermColorList list(1);
  if (!list.Rename(IndexOf(list, from), Widen(to))) {
    throw CommandFailure("cannot rename \"" + from + "\" to \"" + to +
                         "\": the name is taken or cannot be a file name");
  }
}

void Delete(const std::string& name) {
  CTermColorList list(1);
  list.Delete(IndexOf(list, name));
}

void Setup(CLI::App& program) {
  auto* schemes = program.add_subcommand("schemes", "Terminal colour schemes");
  schemes->require_subcommand(1);

  schemes->add_subcommand("list", "Every scheme: name, tab, the 19 colours as rrggbb "
                                  "(text, bold text, background, palette 0-15)")
      ->callback(List);

  auto* exp = schemes->add_subcommand(
      "export", "Write schemes into one export file (.pcs), or as JSON or X resources");
  static std::string exportFile, exportFormat;
  static std::vector<std::string> exportNames;
  exp->add_option("FILE", exportFile, "export file to write")->required();
  exp->add_option("NAME", exportNames, "schemes to export")->required();
  exp->add_option("--format", exportFormat, "json (scheme objects) or xresources (one scheme)")
      ->check(CLI::IsMember(ForeignExportFormatNames()));
  exp->callback([] {
    if (exportFormat.empty()) return Export(exportFile, exportNames);
    ExportForeignSchemes(exportFormat, exportFile, exportNames);
  });

  auto* imp = schemes->add_subcommand(
      "import", "Import a scheme file (.scs), an export file (.pcs), or a scheme of another "
                "terminal (.itermcolors, JSON, .colorscheme, X resources, base16 YAML)");
  static std::string importFile, importFormat;
  static std::string onConflict = "skip";
  imp->add_option("FILE", importFile, "file to import")->required();
  imp->add_option("--on-conflict", onConflict,
                  "for a name already taken: rename (import under a new name), overwrite, "
                  "or skip")
      ->check(CLI::IsMember({"rename", "overwrite", "skip"}))
      ->capture_default_str();
  imp->add_option("--format", importFormat, "read the file in this format instead of telling "
                                            "it from the content")
      ->check(CLI::IsMember(ForeignImportFormatNames()));
  imp->callback([] { Import(importFile, onConflict, importFormat); });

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

const CommandRegistrar kRegistrar{"schemes", Setup};

}  // namespace
}  // namespace pelornctl
