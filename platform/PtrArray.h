#pragma once
// CTypedPtrArray: the platform's growable array of pointers of one type. It holds pointers
// only and owns nothing; a derived class that owns its elements deletes them itself.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class CTypedPtrArray {
 public:
  CTypedPtrArray() = default;
  CTypedPtrArray(const CTypedPtrArray&) = default;
  CTypedPtrArray& operator=(const CTypedPtrArray&) = default;
  virtual ~CTypedPtrArray() = default;
  // Kept for the shape of the platform class; the library never serialises an array.
  virtual void Serialize(void* /*archive*/) {}

  int GetSize() const { return static_cast<int>(m_items.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_items.empty(); }
  int GetCapacity() const { return static_cast<int>(m_items.capacity()); }
  // The element at `index`, or null outside the array.
  T* GetAt(int index) const { return InRange(index) ? m_items[static_cast<std::size_t>(index)] : nullptr; }
  void SetAt(int index, T* item) {
    if (InRange(index)) m_items[static_cast<std::size_t>(index)] = item;
  }
  T* const* GetData() const { return m_items.data(); }
  // Appends; returns the new element's index.
  int Add(T* item) {
    m_items.push_back(item);
    return GetUpperBound();
  }
  // Inserts `count` copies before `index` (clamped to the end).
  void InsertAt(int index, T* item, int count = 1) {
    if (index < 0 || count <= 0) return;
    const std::size_t at = static_cast<std::size_t>(index) < m_items.size() ? static_cast<std::size_t>(index) : m_items.size();
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(count), item);
  }
  void RemoveAt(int index, int count = 1) {
    if (!InRange(index) || count <= 0) return;
    const std::size_t end = std::min(m_items.size(), static_cast<std::size_t>(index) + static_cast<std::size_t>(count));
    m_items.erase(m_items.begin() + index, m_items.begin() + static_cast<std::ptrdiff_t>(end));
  }
  void RemoveAll() {
    m_items.clear();
    m_items.shrink_to_fit();
  }
  // Appends the pointers of another array; returns the index of the first one appended.
  int Append(const CTypedPtrArray& other) {
    const int first = GetSize();
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return first;
  }
  void Copy(const CTypedPtrArray& other) { m_items = other.m_items; }

 protected:
  bool InRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_items.size(); }
  std::vector<T*> m_items;
};
