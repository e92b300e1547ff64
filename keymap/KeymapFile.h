#pragma once
// The custom key map file "CustomKeyMap.ckm" of the data folder: section "KeyMap" maps a
// key-combination text to "[function]data[;description]", section "Info" holds "Version".
// A file that does not exist yet is seeded from the host's default accelerator table.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pelorn/keymap/KeymapRecords.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/IniFile.h>

class CKeyMapManager;

class PELORN_API CKeymapFile : public CIniFile {
 public:
  // Opens the key map file. When it does not exist, it is created from accelerator table
  // resource `acceleratorResource` (one "[0]command" entry per distinct key, the last of equal
  // keys winning) and written at once. A file that exists but cannot be read or parsed is
  // left alone: the content is empty and Write refuses to replace it (IsUnreadable).
  // `manager` is not owned and may be null.
  CKeymapFile(unsigned int acceleratorResource, CKeyMapManager* manager);
  ~CKeymapFile() override;

  using CIniFile::Write;
  // Writes the content to the key map file: what changed in memory since the file was read
  // (keys set, changed or removed) is applied to the file as it is now, under its lock, and
  // the file replaced atomically, so concurrent writers of other keys lose nothing. 1 on
  // success; 0 when it cannot be written or the file was unreadable when opened or is not
  // text now (it is then kept as it is). A write that stamps a file of an older version with
  // the current one keeps the original once as "<name>.bak".
  int Write();
  // Sets "KeyMap"/`key` in memory to "[function]" and the data: "action|parameter" for run
  // script and launch application (even with an empty parameter), else the action. Data that
  // holds ";" gets a trailing ";" so that it is not read back as a description.
  void SetAction(const std::u16string& key, const std::u16string& function,
                 const std::u16string& action, const std::u16string& parameter);
  // Fills `entries` with every "KeyMap" entry, then, for a file older than "8.1", the default
  // bindings of newer versions whose keys are not bound yet (also set in memory). `flag` is
  // not used.
  void EnumerateKeyCombination(std::vector<tagENUMKEYCOMBI>& entries, int flag);
  // The same entries as views into the content, valid until it changes next.
  std::vector<std::pair<std::u16string_view, std::u16string_view>> KeyCombinationViews();
  // Empties the file on disk under its lock (the content in memory is kept). A file that is
  // not text is first kept beside it as "<name>.damaged" (numbered, never replaced). 1 on
  // success.
  int ClearAll();
  // Deletes the file from disk under its lock, so that the next opening seeds it again. 1 when
  // it is gone.
  int Reset();

  // The path of the key map file.
  const std::u16string& GetPath() const { return m_strPath; }
  // 1 when the file existed but could not be read or parsed.
  int IsUnreadable() const { return m_bUnreadable; }
  // The layout version of the content ("5.9" when it names none).
  std::u16string GetVersion() const;

 private:
  void Open();
  void Seed();

  std::u16string m_strPath;
  unsigned int m_nAcceleratorResource;
  CKeyMapManager* m_pManager;
  int m_bUnreadable = 0;
  // The content as the file held it when read or last written (empty for a new file): Write
  // sends only the differences from it. After a read it is kept as the bytes read and parsed
  // only when a Write needs it, as most openings only read.
  const CIniFile& OnDisk();
  void SetOnDisk(const CIniFile& content);
  CIniFile m_onDisk;
  std::string m_onDiskBytes;
  bool m_onDiskPending = false;  // m_onDisk is still to be parsed from m_onDiskBytes
};
