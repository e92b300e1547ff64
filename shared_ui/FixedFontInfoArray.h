#pragma once
// The installed fixed-pitch faces of one character set, each with its point sizes, for the
// host's font and size choosers.
#include <cstdint>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/FontEnumeration.h>
#include <pelorn/shared_ui/FixedFontInfo.h>

// An owned array of face records: it deletes them in Reset and when destroyed.
class PELORN_API CFixedFontInfoArray : protected std::vector<CFixedFontInfo*> {
 public:
  CFixedFontInfoArray() = default;
  CFixedFontInfoArray(const CFixedFontInfoArray&) = delete;
  CFixedFontInfoArray& operator=(const CFixedFontInfoArray&) = delete;
  virtual ~CFixedFontInfoArray();

  // Replaces the contents with the faces of `charset` (a Windows character-set code;
  // DEFAULT_CHARSET: every face) whose pitch qualifies, each face once, with its sizes.
  // Leaves the array empty when the font configuration cannot be loaded.
  void Enumerate(unsigned char charset);
  // Sorts the records by name, ascending, without regard to case.
  void SortByName();
  // The record at `index`; throws std::invalid_argument outside 0 .. size - 1.
  CFixedFontInfo& operator[](int index);
  const CFixedFontInfo& operator[](int index) const;

  int GetSize() const { return static_cast<int>(size()); }
  int GetCount() const { return GetSize(); }
  int IsEmpty() const { return empty() ? 1 : 0; }
  using std::vector<CFixedFontInfo*>::size;
  using std::vector<CFixedFontInfo*>::empty;
  const_iterator begin() const { return std::vector<CFixedFontInfo*>::begin(); }
  const_iterator end() const { return std::vector<CFixedFontInfo*>::end(); }

  // Nonzero: faces that declare variable pitch are listed too (0 at start).
  static int m_bUseVariablePitch;
  // The screen context, valid only during Enumerate.
  static pelorn::ScreenContext* m_hdc;

 protected:
  // Appends a copy of `info` unless a record of exactly that name (case-sensitive) is held;
  // 1 when appended.
  int Add(const CFixedFontInfo& info);
  // Deletes every record and empties the array.
  void Reset();

  // Called once per face: skips a face whose pitch does not qualify, else collects its sizes
  // and adds it. `param` is the array. Always 1 (continue).
  static int EnumFixedFontProc(const pelorn::FontDescription* face,
                               const pelorn::FontMetrics* metrics, unsigned fontType,
                               std::intptr_t param);
  // Called once per size of a face; `param` is the record's size list. Scalable faces get
  // the 16 sizes and end the enumeration (0); bitmap strikes add their point size (1, or 0
  // when the list is full).
  static int EnumFontSizeProc(const pelorn::FontDescription* face,
                              const pelorn::FontMetrics* metrics, unsigned fontType,
                              std::intptr_t param);
};
