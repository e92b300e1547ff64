/*
 * Provides accelerator tables behind opaque handles. Creating a table enters its handle in a
 * locked set of live ones; copying and destroying look it up there first, so an unknown handle
 * yields 0. The vector helpers and the resource loader are built on these calls.
 */
#include <pelorn/platform/AcceleratorTable.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <unordered_set>

#include <pelorn/platform/ResourceModule.h>

struct HACCEL__ {
  std::vector<ACCEL> entries;
};

namespace {

// Live handles: a stale or foreign handle is refused instead of being dereferenced.
struct LiveTables {
  std::mutex mutex;
  std::unordered_set<HACCEL> tables;
};

LiveTables& Live() {
  // Built on first use, so tables can be created even during static initialisation elsewhere.
  static LiveTables live;
  return live;
}

}  // namespace

HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count) {
  if (!entries || count <= 0) return nullptr;
  auto* table = new (std::nothrow) HACCEL__;
  if (!table) return nullptr;
  try {
    table->entries.assign(entries, entries + count);
    std::lock_guard lock(Live().mutex);
    Live().tables.insert(table);
  } catch (const std::bad_alloc&) {
    // Either the copy or the insertion ran out of memory; the handle is not in the set, so the
    // table can be deleted directly.
    delete table;
    return nullptr;
  }
  return table;
}

int CopyAcceleratorTableW(HACCEL table, ACCEL* entries, int count) {
  // Held until the copy is done, so another thread cannot destroy the table meanwhile.
  std::lock_guard lock(Live().mutex);
  if (!table || !Live().tables.count(table)) return 0;
  const int size = static_cast<int>(table->entries.size());
  if (!entries) return size;
  // With 5 entries, a count of 8 copies 5 and a count of -1 copies none.
  const int copied = std::clamp(count, 0, size);
  std::copy_n(table->entries.begin(), copied, entries);
  return copied;
}

int DestroyAcceleratorTable(HACCEL table) {
  {
    std::lock_guard lock(Live().mutex);
    // Removal decides who deletes: of two callers with the same handle, the second gets 0.
    if (!table || Live().tables.erase(table) == 0) return 0;
  }
  delete table;
  return 1;
}

HACCEL LoadAcceleratorsW(const CResourceModule* module, unsigned int id) {
  const std::vector<ACCEL>* resource =
      module ? module->FindAccelerators(id) : AfxFindAccelerators(id);
  if (!resource) return nullptr;
  // Each call makes a separate table, which the caller has to destroy.
  return pelorn::CreateAcceleratorTable(*resource);
}

namespace pelorn {

std::vector<ACCEL> AcceleratorEntries(HACCEL table) {
  std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableW(table, nullptr, 0)));
  if (!entries.empty()) {
    // The lock is free between the two calls. If the table is destroyed in between, the second
    // returns 0 and the result shrinks to empty.
    entries.resize(static_cast<size_t>(
        CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()))));
  }
  return entries;
}

HACCEL CreateAcceleratorTable(const std::vector<ACCEL>& entries) {
  return CreateAcceleratorTableW(entries.data(), static_cast<int>(entries.size()));
}

}  // namespace pelorn
