#pragma once
// One key binding as a key map editor shows it: five display texts.
#include <string>

#include <pelorn/platform/Export.h>

class PELORN_API CKeymapItem {
 public:
  CKeymapItem() = default;
  CKeymapItem(std::u16string key, std::u16string function, std::u16string action,
              std::u16string parameter, std::u16string description);
  CKeymapItem(const CKeymapItem&) = default;
  CKeymapItem& operator=(const CKeymapItem&) = default;
  virtual ~CKeymapItem();

  std::u16string m_strKey;          // key-combination text, e.g. "Ctrl+Shift+C"
  std::u16string m_strFunction;     // display name of the action kind
  std::u16string m_strAction;       // command name, text to send or path
  std::u16string m_strParameter;    // parameters of a script or program
  std::u16string m_strDescription;  // the user's note, line breaks as CR LF
};
