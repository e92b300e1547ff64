#pragma once
// The ini text format, parsed and formatted in memory (no I/O).
//
// Lines: "[Section]", "key=value", comment lines whose first non-blank character is ";" or
// "#", and blank lines; CR LF, LF and a lone CR each end a line, and the text is formatted with
// the line ends it was read with. Section and key names are matched without regard to case
// and keep the spelling and order in which they were first seen. Reading is lenient and reads
// values as Windows does: white space around names and values is trimmed, a value is
// everything after the first "=" (";" inside it is part of it), a value in matching double
// or single quotes loses the quotes and nothing else ("C:\new" keeps its backslash), later
// duplicates of a key are ignored (the first wins) and a repeated section continues the first
// one. Comment lines and other lines that are no entry are kept in place and written back;
// blank lines are not kept.
//
// Writing: a value that plain text could not carry exactly but Windows can hold in quotes
// (white space at either end, a tab or DEL, a value in matching quotes, text that would read
// as the escaped form) is written in double quotes. Escaped form, for the rest (a line break
// or another control character, an unpaired surrogate; in names also a tab or DEL, white space
// at either end, "=" anywhere or a leading "[", ";" or "#"): \"...", a backslash and a double quote, the text with the escapes
// \\ \" \n \r \t \xHH \uHHHH, and a closing quote. It is decoded only when it spans the whole
// name or value and every backslash in it starts one of those escapes, so a Windows-written
// value is never taken for it by accident. These rules are the same whatever line ends the text
// has, and nothing is written in a form that would read back as another text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/TextDecoding.h>

namespace pelorn {

class PELORN_API IniDocument {
 public:
  // Replaces the content with a parse of the file bytes (UTF-8 with or without BOM, UTF-16
  // with BOM; CR LF, LF or CR). False, with the content empty, when the bytes are not text.
  bool Parse(std::string_view bytes);
  // Replaces the content with a parse of decoded text.
  void ParseText(std::u16string_view text);
  // The content as UTF-8, with the line ends of the parsed text (LF for a new document).
  std::string Format() const;
  LineEnding GetLineEnding() const { return m_lineEnding; }
  void SetLineEnding(LineEnding ending) { m_lineEnding = ending; }

  // The value, or null when the section or key is absent. Valid until the next change.
  const std::u16string* Find(std::u16string_view section, std::u16string_view key) const;
  // Sets a value, adding the section and the key at the end when they are new.
  void Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  bool HasSection(std::u16string_view section) const;
  bool EraseKey(std::u16string_view section, std::u16string_view key);
  bool EraseSection(std::u16string_view section);
  std::vector<std::u16string> SectionNames() const;
  std::vector<std::u16string> KeyNames(std::u16string_view section) const;
  // The entries of a section in order, as views valid until the next change.
  std::vector<std::pair<std::u16string_view, std::u16string_view>> Entries(
      std::u16string_view section) const;
  void Clear();
  bool Empty() const { return m_sections.empty() && m_preamble.empty(); }

 private:
  // Positions of named items (the entries of a section, the sections of a document) by the
  // hash of their case-folded name. A few items are scanned in order; more get an
  // open-addressed table. The caller compares the names of the candidates.
  class NameIndex {
   public:
    // The position of the first item with this hash that `matches` accepts, or npos.
    template <class Matches>
    size_t Find(size_t hash, Matches matches) const;
    // Records an item; the caller has made sure its name is not there yet.
    void Add(size_t hash, size_t position);
    void Clear();

    static constexpr size_t npos = static_cast<size_t>(-1);

   private:
    struct Item {
      size_t hash;
      size_t position;
    };
    void Place(size_t item);
    void Rehash();

    std::vector<Item> m_items;      // in the order added
    std::vector<uint32_t> m_table;  // 1 + index into m_items, 0 for free; empty for few items
  };
  struct Line {
    std::u16string key;    // the key, or the whole text of a line that is no entry
    std::u16string value;
    bool isEntry = true;
  };
  struct Section {
    std::u16string name;
    std::vector<Line> lines;
    NameIndex keys;  // entries -> index in lines
  };

  Section* FindSection(std::u16string_view name);
  const Section* FindSection(std::u16string_view name) const;
  size_t FindSectionIndex(std::u16string_view name) const;
  Section& AddSection(std::u16string_view name);
  static size_t FindKey(const Section& section, std::u16string_view key);
  static void Reindex(Section& section);
  void ReindexSections();

  std::vector<std::u16string> m_preamble;  // lines before the first section or entry
  std::vector<Section> m_sections;
  NameIndex m_sectionIndex;  // section name -> index in m_sections
  LineEnding m_lineEnding = LineEnding::Lf;
};

}  // namespace pelorn
