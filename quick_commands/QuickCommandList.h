#pragma once
// A quick button set: an ordered list of owned quick commands, read from and written to a
// quick button set file. Files of every earlier layout are read and rewritten at once in
// the current one ("8.2").
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>
#include <pelorn/quick_commands/QuickCommand.h>

class CIniFile;

// The message of a set that could not be saved, formatted with the path and the reason.
inline constexpr unsigned IDS_QUICK_SET_NOT_SAVED = 1103;

class CPelornIniFile;

namespace pelorn {
// The action text a set file stores for a record: the identifier name (type 0), the escaped
// text (1), the script (2), the application (3) or the text file (4).
PELORN_API std::u16string StoredActionText(const CQuickCommand& command);
// The parameter a set file stores: the record's parameter for types 2 and 3, else empty.
PELORN_API std::u16string StoredParameter(const CQuickCommand& command);
}  // namespace pelorn

class PELORN_API CQuickCommandList {
  struct Node;

 public:
  using POSITION = Node*;  // a place in the list; null past the end

  // An empty list, expanded.
  CQuickCommandList();
  // A deep copy (the expanded flag included).
  CQuickCommandList(const CQuickCommandList& other);
  // Destroys every record.
  virtual ~CQuickCommandList();
  // Deep copy of the other list's records; the expanded flag is not copied.
  CQuickCommandList& operator=(const CQuickCommandList& other);

  // Replaces the list from the file at `path`. 0 when no file is there, it cannot be read,
  // or it holds no set of a known layout (no "Version" and no "QuickButton" section, or a
  // version other than "D.D" up to "8.2"); the list is then empty and the file is left as it
  // is. Else 1. A file of an older layout is rewritten in the current layout right after it
  // is read (the original kept once as "<name>.bak").
  int Load(const std::u16string& path);
  // Writes the whole list in the current layout, replacing the file; records whose type is
  // not 0..4 are left out. 0 on failure, after a message naming the path and the system error
  // (string IDS_QUICK_SET_NOT_SAVED).
  int Save(const std::u16string& path) const;

  // Appends a copy of `command`; returns the stored copy (owned by the list).
  CQuickCommand* Add(const CQuickCommand& command);
  // Destroys the stored record with this address; nothing when it is not in the list.
  void Delete(CQuickCommand* command);
  // Unlinks the entry at `pos` and returns its record, which the caller now owns.
  CQuickCommand* RemoveAt(POSITION pos);
  // The record at zero-based `index`, or null.
  CQuickCommand* FindIndex(int index) const;
  int GetCount() const { return m_nCount; }
  POSITION GetHeadPosition() const { return m_pHead; }
  // The record at `pos`; `pos` moves to the next entry (null after the last).
  CQuickCommand* GetNext(POSITION& pos) const;
  // Destroys every record.
  void RemoveAll();
  // Moves the record at `from` before the record now at `to` (at the end when there is
  // none); when moving down, the place is counted after the record left. Returns the new
  // index, or -1 when `from` is not an index of the list.
  int Move(int from, int to);
  // 1 when a record's label equals `label` exactly (case-sensitive), else 0.
  int ExistLabel(const std::u16string& label) const;

  int m_bExpanded;  // whether the host shows the set expanded

 protected:
  // Readers of the older layouts, given the file as read.
  void LoadLessThen60(const CPelornIniFile& ini);
  void LoadLessThen82(const CPelornIniFile& ini);
  // Repairs the ":" that files of version "8.0" and "8.1" wrote instead of the ";" before a
  // description, for a button of `type`.
  void UpdateParsingBug(std::u16string& body, const std::u16string& version, int type) const;

 private:
  struct Node {
    CQuickCommand* item;
    Node* prev;
    Node* next;
  };
  void LoadCurrent(const CPelornIniFile& ini, int count);
  // The rewrite of a set read from an older layout: the original is kept once beside it as
  // "<name>.bak" (never replaced), then the set is saved. Save's result.
  int SaveUpgrade(const std::u16string& path) const;
  // The set in the current layout, as Save writes it.
  void FormatSet(CIniFile& ini) const;
  bool ParseLegacyButton(std::u16string_view value, const std::u16string& version,
                         CQuickCommand& command) const;
  // Appends the record itself (a reader's record, not copied again).
  CQuickCommand* Append(CQuickCommand&& command);
  Node* NodeAt(int index) const;
  void Link(Node* node, Node* before);
  void Unlink(Node* node);

  Node* m_pHead = nullptr;
  Node* m_pTail = nullptr;
  int m_nCount = 0;
};
