#pragma once
// The colour schemes the user can choose from: one scheme file per scheme in the scheme
// folder. Every change to the list (new, copy, rename, delete, edit, import) is made to the
// files at once, so there is no save step. Refresh also upgrades the folder when the product
// is newer: built-in schemes newer than the folder, the schemes shipped with the product and
// the oldest layout's schemes from the registry are added.
#include <string>
#include <vector>

#include <pelorn/colour_schemes/TermColors.h>
#include <pelorn/platform/Export.h>

namespace pelorn { class SchemeImportPrompt; }

class PELORN_API CTermColorList {
 public:
  // An empty list (the folder is not read); version "4.0".
  CTermColorList();
  // As above, then Refresh when `refresh` is nonzero.
  explicit CTermColorList(int refresh);
  virtual ~CTermColorList();

  unsigned int GetCount() const { return static_cast<unsigned int>(m_Schemes.size()); }
  unsigned int GetDefaultCount() const { return GetCount(); }
  // Index of the first scheme of exactly that name, or -1.
  int Find(const std::u16string& name) const;
  // The scheme at the index / of that name; the "__NONE__" fallback when there is none.
  // The reference stays valid until the list changes.
  CTermColors& GetColors(unsigned int index);
  CTermColors& GetColors(const std::u16string& name);
  const CTermColors& GetColors(unsigned int index) const;
  const CTermColors& GetColors(const std::u16string& name) const;
  // The scheme's name, or "__NONE__" when the index is out of range.
  std::u16string GetName(unsigned int index) const;
  // The scheme folder's version text ("4.0", "5.1", "6.0", or what ColorInfo.ini says).
  const std::u16string& GetVersion() const { return m_strVersion; }

  // Rebuilds the list from the scheme folder; upgrades a folder older than "6.0".
  void Refresh();
  // The folder upgrade: copies the shipped schemes that the folder lacks, re-reads it, adds
  // the missing built-in schemes newer than the folder (all of them to an empty folder), and
  // stamps ColorInfo.ini with "6.0". The argument is not used.
  void CopyDefaultColor(int unused = 0);

  // A new scheme with the colours of "New White" and a free name (the base name, else
  // "base (1)", "base (2)", ...); its file is created exclusively, so a name taken on disk
  // (another process's new scheme, a file the list could not read) is passed over. Its
  // index; 0xFFFFFFFF when no file could be created (nothing changes).
  unsigned int New();
  // A duplicate named "<name> (2)" (" (2)" repeated while taken), made by copying the file.
  // Its index, or -1 when the file could not be copied (nothing changes).
  int Copy(unsigned int index);
  // Writes the scheme's file under its own name and appends a copy; its index. No name
  // check; a name that would leave the scheme folder is refused: nothing changes and the
  // result is 0xFFFFFFFF.
  unsigned int AddColors(const CTermColors& colors);
  // Writes the scheme's file under its own name and replaces the element at the index with a
  // copy. An index out of range, or a name that would leave the scheme folder, changes nothing.
  void SetColors(unsigned int index, const CTermColors& colors);
  void SetColors(const std::u16string& name, const CTermColors& colors);
  // Renames the scheme and its file. 0 when the new name is taken (the scheme's own name
  // included), would leave the scheme folder, the index is out of range or the move fails.
  int Rename(unsigned int index, const std::u16string& name);
  // Deletes the scheme's file and removes the scheme from the list (also when the file could
  // not be deleted). 1 when the file is gone afterwards; 0 when it could not be removed, or
  // for an index out of range / a name not in the list (nothing changes).
  int Delete(unsigned int index);
  int Delete(const std::u16string& name);

  // Imports a scheme file (path ending in "scs") or an export file ("pcs"), asking the
  // installed import prompt (pelorn::SetSchemeImportPrompt) about names already taken.
  // The number of schemes imported; 0 for another extension, an unreadable file, a taken
  // ".scs" name or an export file that names nothing importable. `name` receives the
  // imported ".scs" scheme's name, or for an export file the last scheme read (its new name
  // when it was imported under one; "New White" when the file names no scheme); it stays
  // unchanged for another extension, an unreadable file or a refused ".scs" file.
  int Import(const std::u16string& path, std::u16string& name);
  // The same with the caller's prompt.
  int Import(const std::u16string& path, std::u16string& name, pelorn::SchemeImportPrompt& prompt);
  // Imports schemes read from another file (a foreign scheme format) with the conflict
  // handling of an export file: a taken name is put to `prompt`, Cancel ends the import, a
  // name that cannot be a scheme file is skipped. The number imported; `name` as for an
  // export file.
  int ImportSchemes(const std::vector<CTermColors>& schemes, std::u16string& name,
                    pelorn::SchemeImportPrompt& prompt);
  // Writes the schemes at the indices into one export file (an index out of range writes
  // the fallback "__NONE__"). The number of indices; 0 for none (nothing written) and when the
  // file cannot be written.
  int Export(const std::vector<unsigned int>& indices, const std::u16string& path) const;

  // Folder-enumeration callback: reads the scheme file `fileName` (".scs" optional) into a
  // new scheme of `list` (a CTermColorList*). 1 when read and appended, 0 when not.
  static int EnumFileProc(const std::u16string& fileName, void* list);

 private:
  void ReadSchemeFolder();
  // Reads the scheme file `fileName` of `folder` (the scheme folder) into a new scheme.
  int ReadSchemeFile(const std::u16string& folder, const std::u16string& fileName);
  // Folder-enumeration callback of ReadSchemeFolder: reads every file of the folder.
  static int ReadEveryFile(const std::u16string& fileName, void* context);
  void MigrateRegistrySchemes();
  void CopyShippedSchemes(const std::u16string& folder);
  void AddMissingBuiltinSchemes();
  // Creates the file of a scheme whose name the list does not hold, never over a file on
  // disk, and appends the scheme. False (nothing changes) when the name is taken on disk.
  bool AddNewScheme(const CTermColors& colors);
  // SetColors with its result: false (nothing changes) for an index out of range or a file
  // that could not be written.
  bool ReplaceScheme(unsigned int index, const CTermColors& colors);
  int ImportSchemeFile(const std::u16string& path, std::u16string& name);
  int ImportExportFile(const CIniFile& ini, std::u16string& name,
                       pelorn::SchemeImportPrompt& prompt);

  CTermColors m_Fallback;
  std::vector<CTermColors> m_Schemes;
  std::u16string m_strVersion;
};
