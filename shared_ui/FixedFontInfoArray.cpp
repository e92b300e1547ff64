/*
 * Collects font faces by two nested enumerations: Enumerate starts one that calls
 * EnumFixedFontProc per face, which in turn starts one that calls EnumFontSizeProc per size. The
 * callbacks are static, so the array and the size list reach them through param, while the screen
 * context and the pitch switch are static members. Since all arrays share these, two Enumerate
 * calls must not overlap.
 */
#include <pelorn/shared_ui/FixedFontInfoArray.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include <pelorn/platform/Text.h>

int CFixedFontInfoArray::m_bUseVariablePitch = 0;
pelorn::ScreenContext* CFixedFontInfoArray::m_hdc = nullptr;

CFixedFontInfoArray::~CFixedFontInfoArray() { Reset(); }

void CFixedFontInfoArray::Enumerate(unsigned char charset) {
  Reset();
  pelorn::FontDescription filter;
  filter.charSet = charset;
  filter.pitchAndFamily = FIXED_PITCH;
  m_hdc = pelorn::GetScreenContext();
  if (!m_hdc) return;
  pelorn::EnumFontFamiliesEx(m_hdc, filter, EnumFixedFontProc, reinterpret_cast<std::intptr_t>(this));
  pelorn::ReleaseScreenContext(m_hdc);
  m_hdc = nullptr;
}

void CFixedFontInfoArray::SortByName() {
  // The class's own begin and end give const iterators, so the sort takes the base's. Being
  // stable, it keeps names that differ only in case in the order they were added.
  std::stable_sort(std::vector<CFixedFontInfo*>::begin(), std::vector<CFixedFontInfo*>::end(),
                   [](const CFixedFontInfo* a, const CFixedFontInfo* b) {
                     return pelorn::CompareNoCase(a->m_strName, b->m_strName) < 0;
                   });
}

CFixedFontInfo& CFixedFontInfoArray::operator[](int index) {
  if (index < 0 || index >= GetSize())
    throw std::invalid_argument("font index " + std::to_string(index) + " outside the list");
  return *at(static_cast<size_t>(index));
}

const CFixedFontInfo& CFixedFontInfoArray::operator[](int index) const {
  return const_cast<CFixedFontInfoArray&>(*this)[index];
}

int CFixedFontInfoArray::Add(const CFixedFontInfo& info) {
  // Names are compared exactly, so "Mono" and "mono" are both kept; a repeated face keeps the
  // sizes found first.
  for (const CFixedFontInfo* held : *this)
    if (held->m_strName == info.m_strName) return 0;
  push_back(new CFixedFontInfo(info));
  return 1;
}

void CFixedFontInfoArray::Reset() {
  // The vector holds raw pointers, so clear alone would leak the records.
  for (CFixedFontInfo* info : *this) delete info;
  clear();
}

int CFixedFontInfoArray::EnumFixedFontProc(const pelorn::FontDescription* face,
                                           const pelorn::FontMetrics* /*metrics*/,
                                           unsigned /*fontType*/, std::intptr_t param) {
  if (!pelorn::QualifiesByPitch(face->pitchAndFamily, m_bUseVariablePitch)) return 1;
  CFixedFontInfo info;
  info.m_strName = face->faceName;
  pelorn::EnumFontFamiliesEx(m_hdc, *face, EnumFontSizeProc,
                             reinterpret_cast<std::intptr_t>(&info.m_nSizes));
  pelorn::SortFontSizes(info.m_nSizes);
  reinterpret_cast<CFixedFontInfoArray*>(param)->Add(info);
  return 1;
}

int CFixedFontInfoArray::EnumFontSizeProc(const pelorn::FontDescription* /*face*/,
                                          const pelorn::FontMetrics* metrics, unsigned fontType,
                                          std::intptr_t param) {
  // param must be the address of a whole size array, as EnumFixedFontProc passes it; the reference
  // keeps the array's length for the helpers.
  auto& sizes = *reinterpret_cast<int(*)[pelorn::kMaxFontSizes + 1]>(param);
  if (!(fontType & RASTER_FONTTYPE)) {
    pelorn::SetScalableFontSizes(sizes);
    return 0;
  }
  const int size = pelorn::BitmapPointSize(metrics->cellHeight, metrics->internalLeading,
                                           pelorn::GetScreenDpiY(m_hdc));
  return pelorn::AddFontSize(sizes, size);
}
