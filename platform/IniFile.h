#pragma once
// Sectioned settings files ("ini" text): the store behind the options file, quick button
// sets, key maps, colour schemes and the ignore list.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/UpdateFile.h>

namespace pelorn { class IniDocument; }

// An ini file held in memory. Section and key names are compared without regard to
// case; sections and keys keep their first-seen order and spelling when written; every
// value round-trips exactly (spaces at either end, quotes, "=", ";", "[", non-ASCII).
// Reads UTF-8 with or without BOM and UTF-16 LE/BE with BOM, CR LF or LF; writes UTF-8
// with LF, atomically (temporary file in the same folder, flushed, renamed).
class PELORN_API CIniFile {
 public:
  CIniFile();
  // Starts with the content of that file (empty when it is absent or unreadable; null
  // starts empty).
  explicit CIniFile(const char16_t* path);
  CIniFile(const CIniFile& other);
  CIniFile& operator=(const CIniFile& other);
  virtual ~CIniFile();

  // Replaces the content with that of the file. 1 when it was read and parsed; 0 when it is
  // missing, unreadable or not a text file (the content is then empty).
  int Read(const std::u16string& path);
  // Writes every section held, replacing the file atomically. `replace` and `flags` keep the
  // platform's call shape (Write(path, 1, 0)); 1 on success. A file there that is not text
  // is first kept as "<path>.damaged" (0, file untouched, when that copy fails).
  int Write(const std::u16string& path, int replace = 1, int flags = 0) const;
  // The same write, its result with the reason of a failure in words ("it is a folder, not a
  // regular file") for the caller's message.
  pelorn::FileUpdateResult WriteWithReason(const std::u16string& path) const;

  // Integer value; `def` when the key is absent or its text does not start with a number.
  int GetValue(const std::u16string& section, const std::u16string& key, int def) const;
  // Text value; `def` when the key is absent.
  std::u16string GetValue(const std::u16string& section, const std::u16string& key,
                          const std::u16string& def) const;
  std::u16string GetValue(const std::u16string& section, const std::u16string& key,
                          const char16_t* def) const;
  void SetValue(const std::u16string& section, const std::u16string& key, int value);
  void SetValue(const std::u16string& section, const std::u16string& key,
                const std::u16string& value);
  void SetValue(const std::u16string& section, const std::u16string& key, const char16_t* value);

  int HasSection(const std::u16string& section) const;
  int HasKey(const std::u16string& section, const std::u16string& key) const;
  int DeleteKey(const std::u16string& section, const std::u16string& key);
  int DeleteSection(const std::u16string& section);
  std::vector<std::u16string> GetSectionNames() const;
  std::vector<std::u16string> GetKeyNames(const std::u16string& section) const;
  // Without copies, for readers of whole sections: the value (null when absent) and the
  // (key, value) entries of a section in file order. Both are valid until the next change.
  const std::u16string* FindValue(std::u16string_view section, std::u16string_view key) const;
  std::vector<std::pair<std::u16string_view, std::u16string_view>> GetEntries(
      std::u16string_view section) const;
  void Clear();
  int IsEmpty() const;

  // Removes the section from the content held and from the file at `path` on disk (a locked
  // read-modify-write that keeps every other section). 1 when the file was rewritten or
  // had no such section.
  int ClearSection(const std::u16string& path, const std::u16string& section);

  // The whole content as the text Write stores (UTF-8, LF).
  std::string Serialize() const;
  // Replaces the content by a parse of `text` (any of the accepted encodings).
  // 1 when it is a text file; 0 (content empty) when it holds NUL bytes or invalid UTF.
  int Parse(const std::string& text);

 private:
  std::unique_ptr<pelorn::IniDocument> m_doc;
};

// A CIniFile with a current section; also reads and writes single keys of a file on disk.
class PELORN_API COptionFile : public CIniFile {
 public:
  COptionFile();
  explicit COptionFile(const char16_t* path);
  ~COptionFile() override;

  void SetSection(const std::u16string& section);
  const std::u16string& GetSection() const { return m_strSection; }

  using CIniFile::GetValue;
  using CIniFile::SetValue;
  // On the content held, in the current section.
  int GetValue(const std::u16string& key, int def) const;
  std::u16string GetValue(const std::u16string& key, const std::u16string& def) const;
  std::u16string GetValue(const std::u16string& key, const char16_t* def) const;
  void SetValue(const std::u16string& key, int value);
  void SetValue(const std::u16string& key, const std::u16string& value);
  void SetValue(const std::u16string& key, const char16_t* value);

  // On the file at `path` on disk at once, in the current section; the content held is not
  // touched. WriteValue holds an advisory lock around its read-modify-write, so two
  // processes writing different keys of one file lose neither. 1 on success.
  int ReadValue(const std::u16string& path, const std::u16string& key, int def) const;
  std::u16string ReadValue(const std::u16string& path, const std::u16string& key,
                           const std::u16string& def) const;
  int WriteValue(const std::u16string& path, const std::u16string& key, int value) const;
  int WriteValue(const std::u16string& path, const std::u16string& key,
                 const std::u16string& value) const;

 private:
  std::u16string m_strSection;
};

namespace pelorn {

// Parses ini file bytes into `ini`. False, with `why` saying where and why ("not UTF-8 at
// byte 12"), when they are not text.
PELORN_API bool ParseIniBytes(const std::string& bytes, CIniFile& ini, std::string& why);

}  // namespace pelorn
