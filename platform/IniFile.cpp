/*
 * Gives ini settings two ways of working. CIniFile methods edit a document held in memory, which
 * reaches disk only when it is written out, while the methods that take a path and change one item
 * read the file as it stands, alter it and write it back in one locked update. COptionFile adds a
 * current section to both, so its callers pass only keys. Text is decoded and formatted by
 * IniDocument, and most yes/no results come back as 1 or 0.
 */
#include <pelorn/platform/IniFile.h>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniDocument.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>
#include <pelorn/platform/UpdateFile.h>

namespace {

// New settings files are private to the user: they may hold protected passwords.
constexpr mode_t kNewFileMode = 0600;

std::u16string IntText(int value) { return csFmt(u"%d", value); }

// Absent and non-numeric text both give `def`, but a number too large for an int does not:
// 4294967297 comes back as 1 and 2147483648 as -2147483648.
int IntFromText(const std::u16string* text, int def) {
  long long v = 0;
  if (!text || !pelorn::ParseInt(*text, v)) return def;
  // The platform's reader keeps the low 32 bits.
  return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(v)));
}

// Decodes before touching `doc`, so text that cannot be decoded leaves it as it was and puts the
// reason in `why`; IniDocument::Parse would clear the document and give no reason.
bool ParseIni(const std::string& bytes, pelorn::IniDocument& doc, std::string& why) {
  std::u16string text;
  if (!pelorn::DecodeSettingsText(bytes, text, &why)) return false;
  doc.ParseText(text);
  return true;
}

std::string FormatIni(const pelorn::IniDocument& doc) { return doc.Format(); }

// One locked read-modify-write of the ini file at `path`. A file that cannot be read or is not
// text is never replaced by a single-value change.
template <class Change>
int UpdateIni(const std::u16string& path, Change change) {
  return pelorn::UpdateFile<pelorn::IniDocument>(pelorn::ToUtf8(path), ParseIni, change, FormatIni,
                                                 pelorn::OnMissing::Create,
                                                 pelorn::OnDamaged::Refuse, kNewFileMode)
             ? 1
             : 0;
}

}  // namespace

CIniFile::CIniFile() : m_doc(std::make_unique<pelorn::IniDocument>()) {}

// The delegated constructor creates the document first, since Read works on it. A failed read is
// not reported here: the object is just empty.
CIniFile::CIniFile(const char16_t* path) : CIniFile() {
  if (path) Read(path);
}

// Copies the document itself, so later changes to one object do not show in the other.
CIniFile::CIniFile(const CIniFile& other)
    : m_doc(std::make_unique<pelorn::IniDocument>(*other.m_doc)) {}

CIniFile& CIniFile::operator=(const CIniFile& other) {
  if (this != &other) *m_doc = *other.m_doc;
  return *this;
}

CIniFile::~CIniFile() = default;

// On 0 the earlier content is gone too: an unreadable file is cleared here, and undecodable bytes
// are cleared by Parse.
int CIniFile::Read(const std::u16string& path) {
  std::string bytes;
  if (pelorn::ReadSettingsFileBytes(pelorn::ToUtf8(path), bytes) != pelorn::FileReadResult::Ok) {
    m_doc->Clear();
    return 0;
  }
  return m_doc->Parse(bytes) ? 1 : 0;
}

// The last two arguments have no effect; callers who need the cause of a failure use
// WriteWithReason.
int CIniFile::Write(const std::u16string& path, int /*replace*/, int /*flags*/) const {
  return WriteWithReason(path) ? 1 : 0;
}

pelorn::FileUpdateResult CIniFile::WriteWithReason(const std::u16string& path) const {
  // The caller's content replaces the file, in the file's line-ending style; a file there that
  // is not text is kept aside first.
  bool parsed = false;
  return pelorn::UpdateFile<pelorn::IniDocument>(
      pelorn::ToUtf8(path),
      [&](const std::string& bytes, pelorn::IniDocument& doc, std::string& why) {
        // The assignment is intended: it tells the change step below whether `doc` holds the
        // file's own content.
        return parsed = ParseIni(bytes, doc, why);
      },
      [&](pelorn::IniDocument& doc) {
        // The style has to be taken before the next line overwrites `doc`. With a CR LF file on
        // disk and LF content in memory, CR LF is written; without a parsed file, the style in
        // memory is used.
        const pelorn::LineEnding style = parsed ? doc.GetLineEnding() : m_doc->GetLineEnding();
        doc = *m_doc;
        doc.SetLineEnding(style);
        return true;
      },
      FormatIni, pelorn::OnMissing::Create, pelorn::OnDamaged::KeepCopyReplace, kNewFileMode);
}

int CIniFile::GetValue(const std::u16string& section, const std::u16string& key, int def) const {
  return IntFromText(m_doc->Find(section, key), def);
}

// The default stands in only for an absent key; a key with an empty value gives the empty text.
std::u16string CIniFile::GetValue(const std::u16string& section, const std::u16string& key,
                                  const std::u16string& def) const {
  const std::u16string* v = m_doc->Find(section, key);
  return v ? *v : def;
}

std::u16string CIniFile::GetValue(const std::u16string& section, const std::u16string& key,
                                  const char16_t* def) const {
  return GetValue(section, key, std::u16string(def ? def : u""));
}

void CIniFile::SetValue(const std::u16string& section, const std::u16string& key, int value) {
  m_doc->Set(section, key, IntText(value));
}

void CIniFile::SetValue(const std::u16string& section, const std::u16string& key,
                        const std::u16string& value) {
  m_doc->Set(section, key, value);
}

// Null is stored as an empty value, so the key exists afterwards and HasKey gives 1.
void CIniFile::SetValue(const std::u16string& section, const std::u16string& key,
                        const char16_t* value) {
  m_doc->Set(section, key, value ? value : u"");
}

int CIniFile::HasSection(const std::u16string& section) const {
  return m_doc->HasSection(section) ? 1 : 0;
}

int CIniFile::HasKey(const std::u16string& section, const std::u16string& key) const {
  return m_doc->Find(section, key) ? 1 : 0;
}

// Removing the last key leaves the section in place, still listed and still written as a header.
int CIniFile::DeleteKey(const std::u16string& section, const std::u16string& key) {
  return m_doc->EraseKey(section, key) ? 1 : 0;
}

int CIniFile::DeleteSection(const std::u16string& section) {
  return m_doc->EraseSection(section) ? 1 : 0;
}

std::vector<std::u16string> CIniFile::GetSectionNames() const { return m_doc->SectionNames(); }

std::vector<std::u16string> CIniFile::GetKeyNames(const std::u16string& section) const {
  return m_doc->KeyNames(section);
}

void CIniFile::Clear() { m_doc->Clear(); }

// Comment lines and sections without keys count as content.
int CIniFile::IsEmpty() const { return m_doc->Empty() ? 1 : 0; }

// The section leaves the content in memory first, and stays removed there even if updating the
// file fails. Other unsaved changes in memory are not written, because the update works on the
// file's own content.
int CIniFile::ClearSection(const std::u16string& path, const std::u16string& section) {
  m_doc->EraseSection(section);
  return UpdateIni(path, [&](pelorn::IniDocument& doc) { return doc.EraseSection(section); });
}

std::string CIniFile::Serialize() const { return m_doc->Format(); }

int CIniFile::Parse(const std::string& text) { return m_doc->Parse(text) ? 1 : 0; }

COptionFile::COptionFile() = default;

COptionFile::COptionFile(const char16_t* path) : CIniFile(path) {}

COptionFile::~COptionFile() = default;

// Only remembers the name: the section is created by the first value set in it, and reading before
// that gives defaults.
void COptionFile::SetSection(const std::u16string& section) { m_strSection = section; }

int COptionFile::GetValue(const std::u16string& key, int def) const {
  // The base class is named because the overloads here hide its own.
  return CIniFile::GetValue(m_strSection, key, def);
}

std::u16string COptionFile::GetValue(const std::u16string& key, const std::u16string& def) const {
  return CIniFile::GetValue(m_strSection, key, def);
}

std::u16string COptionFile::GetValue(const std::u16string& key, const char16_t* def) const {
  return CIniFile::GetValue(m_strSection, key, def);
}

void COptionFile::SetValue(const std::u16string& key, int value) {
  CIniFile::SetValue(m_strSection, key, value);
}

void COptionFile::SetValue(const std::u16string& key, const std::u16string& value) {
  CIniFile::SetValue(m_strSection, key, value);
}

void COptionFile::SetValue(const std::u16string& key, const char16_t* value) {
  CIniFile::SetValue(m_strSection, key, value);
}

// Reads the file afresh into a temporary, ignoring values held in this object. The result of Read
// needs no check, since a failed read leaves the temporary empty and `def` is returned.
int COptionFile::ReadValue(const std::u16string& path, const std::u16string& key, int def) const {
  CIniFile file;
  file.Read(path);
  return file.GetValue(m_strSection, key, def);
}

std::u16string COptionFile::ReadValue(const std::u16string& path, const std::u16string& key,
                                      const std::u16string& def) const {
  CIniFile file;
  file.Read(path);
  return file.GetValue(m_strSection, key, def);
}

// When this returns false, `ini` has lost its earlier content as well.
bool pelorn::ParseIniBytes(const std::string& bytes, CIniFile& ini, std::string& why) {
  if (ini.Parse(bytes)) return true;
  std::u16string text;
  if (!DecodeSettingsText(bytes, text, &why) || why.empty()) why = "not a text file";
  return false;
}

int COptionFile::WriteValue(const std::u16string& path, const std::u16string& key,
                            int value) const {
  return WriteValue(path, key, IntText(value));
}

// Changes one key in the file and keeps its other entries and comments, though blank lines are
// dropped by the reformatting. The content in memory is not updated, so GetValue on this object
// still gives the old value until the file is read again.
int COptionFile::WriteValue(const std::u16string& path, const std::u16string& key,
                            const std::u16string& value) const {
  return UpdateIni(path, [&](pelorn::IniDocument& doc) {
    doc.Set(m_strSection, key, value);
    return true;
  });
}
