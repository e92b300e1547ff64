/*
 * Builds a key map item from five texts taken by value and moved into its members, which spares a
 * second copy of each.
 */
#include <pelorn/keymap/KeymapItem.h>

#include <utility>

CKeymapItem::CKeymapItem(std::u16string key, std::u16string function, std::u16string action,
                         std::u16string parameter, std::u16string description)
    : m_strKey(std::move(key)),
      m_strFunction(std::move(function)),
      m_strAction(std::move(action)),
      m_strParameter(std::move(parameter)),
      m_strDescription(std::move(description)) {}

CKeymapItem::~CKeymapItem() = default;
