/*
 * Holds one scheme's name and colours and moves them between memory, ini files and the registry.
 * GetSlots and SetSlots sit in the middle of each path: readers fill a complete slot array and
 * hand it over, writers take one and turn it into text or a record. The name travels apart from
 * the colours, so each reader sets it from its own argument once the colours are in.
 */
#include <pelorn/colour_schemes/TermColors.h>

#include <pelorn/colour_schemes/BuiltinSchemes.h>
#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>

#include "SchemeFiles.h"

namespace {
constexpr char16_t kSchemeSection[] = u"Color Scheme";
constexpr char16_t kBlack[] = u"000000";
}  // namespace

CTermColors::CTermColors(unsigned int index) {
  SetDefaultName(index);
  ResetDefaultColor(index);
}

// An unknown name leaves the colours at the zeros of the member initialisers, as
// ResetDefaultColorWithName changes nothing without a match.
CTermColors::CTermColors(const std::u16string& name) : m_strName(name) {
  ResetDefaultColorWithName(name);
}

CTermColors::~CTermColors() = default;

void CTermColors::SetDefaultName(unsigned int index) {
  m_strName = pelorn::BuiltinSchemeName(index);
}

std::u16string CTermColors::GetDefaultVersion(unsigned int index) {
  return pelorn::BuiltinSchemeVersion(index);
}

int CTermColors::IsDefaultColor() const {
  for (unsigned i = 0; i < pelorn::kBuiltinSchemeCount; ++i) {
    if (m_strName == pelorn::BuiltinSchemeName(i)) return 1;
  }
  return 0;
}

unsigned int CTermColors::operator[](int index) const {
  return index >= 0 && index < pelorn::kPaletteSize ? m_crColors[index] : 0;
}

void CTermColors::SetColor(int index, unsigned int color) {
  if (index >= 0 && index < pelorn::kPaletteSize) m_crColors[index] = color;
}

void CTermColors::ResetDefaultColor(unsigned int index) {
  pelorn::ColorSlots colors;
  for (int slot = 0; slot < pelorn::kColorSlotCount; ++slot) {
    colors[slot] = pelorn::BuiltinSchemeColor(index, slot);
  }
  SetSlots(colors);
}

void CTermColors::ResetDefaultColorWithName(const std::u16string& name) {
  for (unsigned i = 0; i < pelorn::kBuiltinSchemeCount; ++i) {
    if (name == pelorn::BuiltinSchemeName(i)) {
      ResetDefaultColor(i);
      return;
    }
  }
}

pelorn::ColorSlots CTermColors::GetSlots() const {
  pelorn::ColorSlots colors;
  colors[pelorn::kForegroundSlot] = m_crForeground;
  colors[pelorn::kForegroundBoldSlot] = m_crForegroundBold;
  colors[pelorn::kBackgroundSlot] = m_crBackground;
  for (int i = 0; i < pelorn::kPaletteSize; ++i) colors[pelorn::kFirstPaletteSlot + i] = m_crColors[i];
  return colors;
}

// Overwrites every colour, so `colors` must have all its slots filled; ReadSection and
// ResetDefaultColor fill them one by one before calling.
void CTermColors::SetSlots(const pelorn::ColorSlots& colors) {
  m_crForeground = colors[pelorn::kForegroundSlot];
  m_crForegroundBold = colors[pelorn::kForegroundBoldSlot];
  m_crBackground = colors[pelorn::kBackgroundSlot];
  for (int i = 0; i < pelorn::kPaletteSize; ++i) m_crColors[i] = colors[pelorn::kFirstPaletteSlot + i];
}

void CTermColors::ReadSection(const CIniFile& ini, const std::u16string& section) {
  pelorn::ColorSlots colors;
  for (int slot = 0; slot < pelorn::kColorSlotCount; ++slot) {
    // A missing key falls back to "000000", so a partial file gives black in the gaps and not the
    // colours the object held before.
    colors[slot] = pelorn::TextToColor(ini.GetValue(section, pelorn::ColorSlotKey(slot), kBlack));
  }
  SetSlots(colors);
}

namespace {
void WriteSection(CIniFile& ini, const std::u16string& section, const pelorn::ColorSlots& colors) {
  for (int slot = 0; slot < pelorn::kColorSlotCount; ++slot) {
    ini.SetValue(section, pelorn::ColorSlotKey(slot), pelorn::ColorToText(colors[slot]));
  }
}
}  // namespace

int CTermColors::ReadColorFile(const std::u16string& name) {
  std::u16string path;
  return pelorn::SchemeFilePath(name, path) ? ReadColorFileAt(path, name) : 0;
}

// The file does not store the scheme's name, so the caller supplies it. The object is first
// touched after the read has succeeded.
int CTermColors::ReadColorFileAt(const std::u16string& path, const std::u16string& name) {
  CIniFile ini;
  if (!ini.Read(path)) return 0;
  ReadSection(ini, kSchemeSection);
  m_strName = name;
  return 1;
}

int CTermColors::WriteColorFile(const std::u16string& name) const {
  std::u16string path;
  if (!pelorn::SchemeFilePath(name, path)) return 0;
  return pelorn::ReplaceSchemeFile(path, pelorn::SchemeFileContent(*this)) ? 1 : 0;
}

namespace pelorn {

// Uses one fixed section title, unlike WriteToIni, so the name in `colors` does not reach the
// file. That lets CTermColorList::New create the file before it calls SetName.
CIniFile SchemeFileContent(const CTermColors& colors) {
  CIniFile ini;
  WriteSection(ini, kSchemeSection, colors.GetSlots());
  return ini;
}

CreateResult CreateSchemeFile(const std::u16string& name, const CTermColors& colors) {
  std::u16string path;
  if (!SchemeFilePath(name, path)) return CreateResult::Failed;
  return CreateFileNoReplace(path, SchemeFileContent(colors).Serialize());
}

}  // namespace pelorn

int CTermColors::ReadFromIni(const CIniFile& ini, const std::u16string& section) {
  ReadSection(ini, section);
  m_strName = section;
  return 1;
}

// Sections are told apart by scheme name, so one ini file can hold many schemes; ReadFromIni finds
// each again under the same name.
int CTermColors::WriteToIni(CIniFile& ini) const {
  WriteSection(ini, m_strName, GetSlots());
  return 1;
}

int CTermColors::ReadFromRegistry(const CRegistry& key, const std::u16string& name) {
  pelorn::ColorRecordBytes bytes{};
  // Goes in as the room in the buffer and is compared afterwards with the record size, so a
  // shorter value is refused before its bytes are decoded.
  unsigned length = static_cast<unsigned>(bytes.size());
  if (!key.QueryValue(name, bytes.data(), &length) || length != bytes.size()) return 0;
  SetSlots(pelorn::DecodeColorRecord(bytes));
  m_strName = name;
  return 1;
}

int CTermColors::WriteToRegistry(CRegistry& key) const {
  const pelorn::ColorRecordBytes bytes = pelorn::EncodeColorRecord(GetSlots());
  return key.SetValue(m_strName, bytes.data(), static_cast<unsigned>(bytes.size()));
}
