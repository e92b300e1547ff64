#pragma once
// One quick command: an action the host runs from a quick button or a custom key (a menu
// command, text to send, a script, an application, a text file to send), with its
// self-contained JSON text form.
#include <string>

#include <pelorn/platform/Export.h>

class PELORN_API CQuickCommand {
 public:
  // A reset record.
  CQuickCommand();
  ~CQuickCommand();
  CQuickCommand(const CQuickCommand& other);
  CQuickCommand& operator=(const CQuickCommand& other);
  // Moving takes the texts over (every field is moved, reserved included).
  CQuickCommand(CQuickCommand&& other) noexcept;
  CQuickCommand& operator=(CQuickCommand&& other) noexcept;

  // Every field back to its reset value: empty texts, type -1, id 0xFFFFFFFF, the rest 0.
  void Reset();
  // The record as one JSON object text with 13 members (every field but m_nReserved).
  // Empty text when the JSON text cannot be converted to UTF-16.
  std::u16string Serialize() const;
  // Replaces the fields (all but m_nReserved) from a JSON object text. Text that is not
  // JSON, JSON that is not an object, or an object with a member of a type that cannot be
  // converted (a string for a number) leaves the record exactly as it was; nothing is
  // reported.
  void Deserialize(const std::u16string& json);

  std::u16string m_strLabel;        // button label / name
  std::u16string m_strDescription;  // free text, line breaks as CR LF
  int m_nType;                      // action kind 0..4, -1 not set
  unsigned int m_nID;               // menu command identifier (kind 0)
  int m_nIcon;                      // 0 default icon, 1..9 custom icons
  int m_nExecDest;                  // destination index 0..5 (the host's meaning)
  std::u16string m_strText;         // text to send (kind 1); kind 0: the command's name
  int m_bAppendCR;                  // send a carriage return after the text
  std::u16string m_strTextFile;     // text file to send (kind 4)
  std::u16string m_strCommand;      // application to launch (kind 3)
  std::u16string m_strParameter;    // parameters (kinds 2 and 3)
  std::u16string m_strScriptPath;   // script to run (kind 2)
  int m_bVisible;                   // shown to the user
  int m_nReserved;                  // the host's; copied, never stored
};
