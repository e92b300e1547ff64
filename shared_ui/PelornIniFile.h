#pragma once
// The ini file of session and quick button files: a CIniFile that remembers the path it was
// read from, reads integers with a range check, and keeps passwords encrypted.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/IniFile.h>

class PELORN_API CPelornIniFile : public CIniFile {
 public:
  // Empty content; with a path, reads that file and remembers the path only when the read
  // succeeded (a missing or unreadable file leaves the content and the path empty).
  explicit CPelornIniFile(const char16_t* path = nullptr);
  ~CPelornIniFile() override;

  using CIniFile::GetValue;
  // The integer value; `def` when it is absent, or when min <= max and the value lies outside
  // min..max. With min > max no range check is made.
  int GetValue(const std::u16string& section, const std::u16string& key, int def, int min,
               int max) const;
  // The decrypted password of section/key; empty text when it is absent or cannot be
  // decrypted (damaged, foreign or of another key).
  std::u16string GetPassword(const std::u16string& section, const std::u16string& key) const;
  // Stores the encrypted password in memory (written by Write). The scheme follows the file's
  // "SessionInfo"/"Version": above "5.0" the session-password scheme for that version, else
  // the fixed-key scheme. When encryption fails the entry is set empty, never to the clear
  // password.
  void SetPassword(const std::u16string& section, const std::u16string& key,
                   const std::u16string& password);
  // The path the content was read from; empty when built without one or the read failed.
  const std::u16string& GetFilePath() const { return m_strFilePath; }

 private:
  // Encrypts or decrypts `value` in place by the version rule; 1 on success.
  int Protect(std::u16string& value, bool encrypt) const;

  std::u16string m_strFilePath;
};
