#pragma once
// The ordered list of key bindings that a key map editor shows. The list owns its items.
#include <string>

#include <pelorn/keymap/KeymapItem.h>
#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/Export.h>

class CKeyMapManager;

class PELORN_API CKeymapItemList {
 public:
  struct Node;                // one link of the list (opaque)
  using POSITION = Node*;     // a place in the list; null past the end

  // `manager` (not owned) turns entries into items; it must outlive the list.
  explicit CKeymapItemList(CKeyMapManager* manager);
  CKeymapItemList(const CKeymapItemList&) = delete;
  CKeymapItemList& operator=(const CKeymapItemList&) = delete;
  virtual ~CKeymapItemList();

  // Appends a new item with the five texts; the list owns it. Never null.
  CKeymapItem* Add(const std::u16string& key, const std::u16string& function,
                   const std::u16string& action, const std::u16string& parameter,
                   const std::u16string& description);
  // Unlinks and destroys `item`: 1 when it was in the list, 0 (nothing destroyed) otherwise.
  int Delete(CKeymapItem* item);
  // The place of `item` in the list, or null.
  POSITION FindPosition(const CKeymapItem* item) const;
  // The first item, or null.
  CKeymapItem* GetHead() const;
  POSITION GetHeadPosition() const;
  // The item at `pos`; `pos` moves to the next place (null after the last).
  CKeymapItem* GetNext(POSITION& pos) const;
  int GetCount() const;
  // Destroys every item.
  void Clear();

  // Replaces the items by the bindings of the key map file (opened, and seeded from
  // accelerator table resource `acceleratorResource` when absent), in file order. A file
  // that cannot be read gives an empty list.
  void Load(unsigned int acceleratorResource);
  // Replaces the items by the entries of `table`, then the view-only key commands when the
  // manager is in view-only mode, then the manager's keys kept out of the table.
  void EnumerateAccelerator(HACCEL table);

 private:
  // Adds the item that `manager` makes of `entry`, when it accepts the entry.
  template <class Entry>
  void AddWhenAccepted(CKeyMapManager& manager, const Entry& entry);

  CKeyMapManager* m_pManager;
  Node* m_pHead = nullptr;
  Node* m_pTail = nullptr;
  int m_nCount = 0;
};
