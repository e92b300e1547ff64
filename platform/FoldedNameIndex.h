#pragma once
// Names found by their case-folded form: an open-addressed table of hashes and positions into
// the caller's own list of named items, far cheaper than a node and a folded copy per name
// when a key holds many values. Eight bytes a slot, at most half of them used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/platform/Text.h>

namespace pelorn {

// The hash of a name's case-folded form, equal for names that EqualsNoCase finds equal. ASCII
// names (nearly all) are folded on the fly.
inline uint32_t FoldedNameHash(std::u16string_view name) {
  auto hashOf = [](std::u16string_view text, bool stopAtWide) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char16_t c : text) {
      if (stopAtWide && c >= 0x80) return std::optional<uint64_t>();
      h = (h ^ (c >= u'A' && c <= u'Z' ? c + 32u : c)) * 0x100000001b3ull;
    }
    return std::optional<uint64_t>(h);
  };
  const std::optional<uint64_t> ascii = hashOf(name, true);
  const uint64_t h = ascii ? *ascii : *hashOf(FoldCase(name), false);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

class FoldedNameIndex {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // Room for `count` names in all without growing.
  void Reserve(size_t count) {
    size_t size = m_slots.empty() ? 16 : m_slots.size();
    while (2 * count > size) size *= 2;
    if (size != m_slots.size()) Rehash(size);
  }

  // The position of the item whose name equals `name` in any case, or npos. `nameAt(position)`
  // gives the name of the item at a position.
  template <typename NameAt>
  size_t Find(std::u16string_view name, uint32_t hash, const NameAt& nameAt) const {
    const size_t at = FindSlot(name, hash, nameAt);
    return at == npos ? npos : m_slots[at].position - 1;
  }

  // Asks for the slot where a look-up of `hash` starts to be brought into the cache.
  void Prefetch(uint32_t hash) const {
    if (!m_slots.empty()) __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
  }

  // Notes that the item at `position` has the name of `hash`; the name must not be in the
  // index yet.
  void Add(uint32_t hash, size_t position) {
    if (2 * (m_used + 1) > m_slots.size()) Rehash(m_slots.empty() ? 16 : 2 * m_slots.size());
    Place({hash, static_cast<uint32_t>(position + 1)});
    ++m_used;
  }

  // Forgets the name; its position is not given out again.
  template <typename NameAt>
  void Remove(std::u16string_view name, uint32_t hash, const NameAt& nameAt) {
    const size_t at = FindSlot(name, hash, nameAt);
    if (at != npos) m_slots[at].position = kRemoved;
  }

 private:
  static constexpr uint32_t kFree = 0, kRemoved = UINT32_MAX;
  // Positions come from texts of less than 2 GiB, so 1 + a position stays below kRemoved.
  struct Slot {
    uint32_t hash = 0;
    uint32_t position = 0;  // 1 + position of the item; kFree, or kRemoved after Remove
  };

  template <typename NameAt>
  size_t FindSlot(std::u16string_view name, uint32_t hash, const NameAt& nameAt) const {
    if (m_slots.empty()) return npos;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask; m_slots[i].position != kFree; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.hash == hash && slot.position != kRemoved && EqualsNoCase(nameAt(slot.position - 1), name))
        return i;
    }
    return npos;
  }
  void Place(const Slot& item) {
    const size_t mask = m_slots.size() - 1;
    size_t i = item.hash & mask;
    while (m_slots[i].position != kFree) i = (i + 1) & mask;
    m_slots[i] = item;
  }
  void Rehash(size_t size) {
    const std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(size, Slot{});
    m_used = 0;
    for (const Slot& item : old)
      if (item.position != kFree && item.position != kRemoved) {
        Place(item);
        ++m_used;
      }
  }

  std::vector<Slot> m_slots;
  size_t m_used = 0;  // slots not free, those of removed names included
};

}  // namespace pelorn
