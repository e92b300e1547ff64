/*
 * Keeps key bindings in a doubly linked list whose nodes own their items, and fills it from the
 * key map file or from an accelerator table. Both fill paths empty the list first, then pass each
 * entry to the manager, which writes the five texts into a scratch item or rejects the entry.
 * Accepted texts are copied to a new node at the tail, so the source order is kept. Head, tail and
 * count change together in Add, Delete and Clear.
 */
#include <pelorn/keymap/KeymapItemList.h>

#include <memory>
#include <vector>

#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/keymap/ViewOnlyKeys.h>

struct CKeymapItemList::Node {
  std::unique_ptr<CKeymapItem> item;
  Node* prev = nullptr;
  Node* next = nullptr;
};

CKeymapItemList::CKeymapItemList(CKeyMapManager* manager) : m_pManager(manager) {}

CKeymapItemList::~CKeymapItemList() { Clear(); }

CKeymapItem* CKeymapItemList::Add(const std::u16string& key, const std::u16string& function,
                                  const std::u16string& action,
                                  const std::u16string& parameter,
                                  const std::u16string& description) {
  auto* node = new Node;
  node->item = std::make_unique<CKeymapItem>(key, function, action, parameter, description);
  // A null tail means an empty list: the node then becomes the head as well.
  node->prev = m_pTail;
  (m_pTail ? m_pTail->next : m_pHead) = node;
  m_pTail = node;
  ++m_nCount;
  return node->item.get();
}

int CKeymapItemList::Delete(CKeymapItem* item) {
  Node* node = FindPosition(item);
  // FindPosition compares addresses without reading through the pointer, so an item that is not in
  // the list ends here untouched.
  if (!node) return 0;
  (node->prev ? node->prev->next : m_pHead) = node->next;
  (node->next ? node->next->prev : m_pTail) = node->prev;
  --m_nCount;
  // The node owns the item, so the caller's pointer dangles from here on.
  delete node;
  return 1;
}

CKeymapItemList::POSITION CKeymapItemList::FindPosition(const CKeymapItem* item) const {
  if (!item) return nullptr;
  for (Node* node = m_pHead; node; node = node->next) {
    if (node->item.get() == item) return node;
  }
  return nullptr;
}

CKeymapItem* CKeymapItemList::GetHead() const { return m_pHead ? m_pHead->item.get() : nullptr; }

CKeymapItemList::POSITION CKeymapItemList::GetHeadPosition() const { return m_pHead; }

CKeymapItem* CKeymapItemList::GetNext(POSITION& pos) const {
  if (!pos) return nullptr;
  CKeymapItem* item = pos->item.get();
  // Moving on before returning lets a caller delete the returned item and continue with pos.
  pos = pos->next;
  return item;
}

int CKeymapItemList::GetCount() const { return m_nCount; }

void CKeymapItemList::Clear() {
  while (m_pHead) {
    Node* next = m_pHead->next;
    delete m_pHead;
    m_pHead = next;
  }
  m_pTail = nullptr;
  m_nCount = 0;
}

template <class Entry>
void CKeymapItemList::AddWhenAccepted(CKeyMapManager& manager, const Entry& entry) {
  // A fresh item for each entry keeps texts of an earlier one from carrying over.
  CKeymapItem item;
  if (manager.GetEnumStrings(&item, entry)) {
    Add(item.m_strKey, item.m_strFunction, item.m_strAction, item.m_strParameter,
        item.m_strDescription);
  }
}

void CKeymapItemList::Load(unsigned int acceleratorResource) {
  Clear();
  // Without a manager the bindings are still read, through one of the same resource.
  std::unique_ptr<CKeyMapManager> own;
  CKeyMapManager* manager = m_pManager;
  if (!manager) {
    own = std::make_unique<CKeyMapManager>(acceleratorResource, 0);
    manager = own.get();
  }
  // Declared after own, so it is destroyed first and its manager pointer stays valid for its whole
  // life.
  CKeymapFile file(acceleratorResource, manager);
  // A file that cannot be read has no bindings, not the defaults of an empty file (the
  // manager's load makes no table of it either).
  if (file.IsUnreadable()) return;
  std::vector<tagENUMKEYCOMBI> entries;
  file.EnumerateKeyCombination(entries, 0);
  for (const auto& entry : entries) AddWhenAccepted(*manager, entry);
}

void CKeymapItemList::EnumerateAccelerator(HACCEL table) {
  Clear();
  // Unlike Load, this makes no manager of its own: without one the list stays empty.
  if (!m_pManager) return;
  CKeyMapManager& manager = *m_pManager;
  for (const ACCEL& entry : pelorn::AcceleratorEntries(table)) AddWhenAccepted(manager, entry);
  if (manager.m_bViewOnly) {
    for (int i = 0; i < GetViewOnlyKeyCmdCount(); ++i)
      AddWhenAccepted(manager, GetViewOnlyKeyCmdAt(i));
  }
  for (const tagACCEL& entry : manager.m_keptOutKeys) AddWhenAccepted(manager, entry);
}
