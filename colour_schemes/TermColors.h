#pragma once
// One terminal colour scheme: a name and 19 colours (text, bold text, background and the
// 16-colour ANSI palette), with its three stored forms: a single-scheme file in the scheme
// folder, a section of a multi-scheme ini file, and a 76-byte registry record.
// Colours are 0x00BBGGRR values (red in the lowest byte).
#include <string>

#include <pelorn/colour_schemes/ColorRecord.h>
#include <pelorn/platform/Export.h>

class CIniFile;
class CRegistry;

class PELORN_API CTermColors {
 public:
  // The built-in scheme `index` (0 "New White" to 8 "XTerm"); an index of 9 or more gives 0.
  explicit CTermColors(unsigned int index = 0);
  // Named scheme: the colours of the built-in scheme of that exact name, or all black for
  // any other name (the caller fills them, normally by ReadColorFile).
  explicit CTermColors(const std::u16string& name);
  CTermColors(const CTermColors&) = default;
  CTermColors& operator=(const CTermColors&) = default;
  virtual ~CTermColors();

  std::u16string Name() const { return m_strName; }
  void SetName(const std::u16string& name) { m_strName = name; }
  // Name := the built-in scheme's name; colours unchanged.
  void SetDefaultName(unsigned int index);
  // The built-in scheme's version text ("6.0" or "5.0").
  static std::u16string GetDefaultVersion(unsigned int index);
  // 1 when the name is one of the nine built-in names (case-sensitive); colours not compared.
  int IsDefaultColor() const;

  unsigned int Foreground() const { return m_crForeground; }
  unsigned int ForegroundBold() const { return m_crForegroundBold; }
  unsigned int Background() const { return m_crBackground; }
  void SetForeground(unsigned int color) { m_crForeground = color; }
  void SetForegroundBold(unsigned int color) { m_crForegroundBold = color; }
  void SetBackground(unsigned int color) { m_crBackground = color; }
  // Palette colour 0 to 15; 0 (black) for an index outside that range.
  unsigned int operator[](int index) const;
  // Sets palette colour 0 to 15; any other index is ignored.
  void SetColor(int index, unsigned int color);

  // All 19 colours from the built-in scheme; name unchanged.
  void ResetDefaultColor(unsigned int index);
  // All 19 colours from the built-in scheme of exactly that name; nothing when none has it.
  void ResetDefaultColorWithName(const std::u16string& name);

  // The 19 colours in slot order (ColorKeys.h) and back.
  pelorn::ColorSlots GetSlots() const;
  void SetSlots(const pelorn::ColorSlots& colors);

  // Reads the scheme file of `name` from the scheme folder. 1 (the name becomes `name`) when
  // the file could be read; missing keys read as black. 0, object unchanged, when the file
  // cannot be read or the name would leave the scheme folder.
  int ReadColorFile(const std::u16string& name);
  // The same with the scheme file at `path` (the file of `name` in the scheme folder).
  int ReadColorFileAt(const std::u16string& path, const std::u16string& name);
  // Writes the scheme file of `name` (the object's own name is not used), replacing the
  // file of that name. 1 when written; 0 when the write failed, the name would leave the
  // scheme folder, or a file of that name exists that cannot be read as text (it is kept).
  int WriteColorFile(const std::u16string& name) const;

  // Reads the colours from section `section` of an ini file held by the caller (missing keys
  // and sections read as black) and takes the section's name. Always 1.
  int ReadFromIni(const CIniFile& ini, const std::u16string& section);
  // Writes the colours as the section named after the scheme (in memory only). Always 1.
  int WriteToIni(CIniFile& ini) const;

  // Reads the 76-byte colour record from the binary value `name` of an open key and takes
  // that name. 0, object unchanged, when the value is absent or not exactly 76 bytes.
  int ReadFromRegistry(const CRegistry& key, const std::u16string& name);
  // Writes the colour record as the value named after the scheme; the registry's result.
  int WriteToRegistry(CRegistry& key) const;

 private:
  void ReadSection(const CIniFile& ini, const std::u16string& section);

  std::u16string m_strName;
  unsigned int m_crForeground = 0;
  unsigned int m_crForegroundBold = 0;
  unsigned int m_crBackground = 0;
  unsigned int m_crColors[pelorn::kPaletteSize] = {};
};
