#pragma once
// Turns the custom key map file into the host's accelerator table and the lists that say what
// the command identifiers of key actions mean; answers a key map editor's questions.
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/keymap/KeymapItem.h>
#include <pelorn/keymap/KeymapRecords.h>
#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/Export.h>

class PELORN_API CKeyMapManager {
 public:
  // `acceleratorResource`: the host's default accelerator table resource, which seeds a new
  // key map file. `viewOnly`: the key map editor also lists the view-only key commands.
  CKeyMapManager(unsigned int acceleratorResource, int viewOnly);
  ~CKeyMapManager();

  // Reads the key map file and replaces `table` (destroying the old one) by a table of its
  // bindings; key actions get command identifiers in ranges of their own (send text 11000,
  // run script 12000, launch application 30000, send text file 14000) and are kept in the
  // lists below. Delete, Backspace and the view-only keys go to m_keptOutKeys instead of the
  // table. An entry whose key text or value does not parse, whose command name is unknown or
  // whose range is full binds nothing. A file without entries, or one that cannot be read,
  // leaves `table` as it was.
  // Unless `noSave`, stamps the file with version "8.1" and writes it (never a file that
  // could not be read). Always returns null.
  HACCEL LoadKeymapFile(HACCEL& table, int noSave);
  // What command `command` does for function `function`: 0 the command's display name, 1..4
  // the text or path stored with it (empty when it is not bound); empty for other functions.
  std::u16string GetCurActionString(int function, unsigned int command);
  // Fills the five texts of `item` from a key map file entry. Nonzero when the key is not
  // empty. A value without a valid head sets only the key and the description.
  int GetEnumStrings(CKeymapItem* item, const tagENUMKEYCOMBI& entry);
  // Fills the five texts of `item` from an accelerator entry of the last load. Nonzero when
  // the entry has a key text.
  int GetEnumStrings(CKeymapItem* item, const ACCEL& entry);
  // The command of a "[0]name" value (0 when the name is unknown).
  unsigned int GetCmdId(const std::u16string& value);
  // Sets "KeyMap"/`key` of the key map file to `value` and writes the file; the write's
  // result. `table` is not used.
  int SetAction(HACCEL table, const std::u16string& key, const std::u16string& value);
  // Truncates the key map file (seeding it first when it does not exist). 1 on success.
  int ClearAll();
  // Deletes the key map file so that the next opening seeds the defaults. 1 on success.
  int Reset();

  // 1 when the last LoadKeymapFile found a file that exists but cannot be read.
  int IsLastFileUnreadable() const { return m_bLastFileUnreadable; }

  int m_bViewOnly;
  unsigned int m_nAcceleratorResource;
  std::u16string m_strLocalShellKey;  // key text bound to ID_ESCAPE_TO_LOCALSHELL, or empty
  std::vector<tagACCEL> m_keptOutKeys;
  std::vector<tagKEYSENDSTR> m_sendTextActions;
  std::vector<tagKEYSENDFILE> m_sendFileActions;
  std::vector<tagKEYRUNSCRIPT> m_scriptActions;
  std::vector<tagKEYLAUNCHAPP> m_appActions;

 protected:
  // Replaces the entry of `table` with the same key and the flags of `entry` (with or without
  // FNOINVERT), or appends `entry`; the old table is destroyed. 1 on success; 0, with `table`
  // untouched, when memory runs out.
  int ModifyAccel(HACCEL& table, const ACCEL& entry);
  // Always 0.
  int IsMenuCmd(unsigned int command);

 private:
  void ClearActions();
  // The command for a binding of `function` with stored data `rest`; 0 when its range is full.
  unsigned int AddAction(int function, std::u16string_view rest);
  const std::u16string* FindAction(int function, unsigned int command) const;

  int m_bLastFileUnreadable = 0;
};
