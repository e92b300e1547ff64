#pragma once
// COptsKeyboardMousePage: the Keyboard and mouse page of the options sheet: word delimiters,
// the mouse buttons' actions, copy on select, hyperlinks and their prefixes, and how copied
// and pasted text is shaped. The sheet copies the fourteen values into the public members
// before it opens and back after OK; the page writes nothing to the option record.
#include <string>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>
#include <pelorn/shared_ui/ZrMsgWhenEmptyEdit.h>

inline constexpr UINT IDD_OPTS_KEYBOARD_MOUSE = 1620;
inline constexpr int IDC_KM_WORD_DELIMITERS = 1305;
inline constexpr int IDC_KM_DEFAULT_DELIMITERS = 1300;
inline constexpr int IDC_KM_SHIFT_DBL_DELIMITER = 1078;
inline constexpr int IDC_KM_COPY_ON_SELECT = 1058;
inline constexpr int IDC_KM_LEFT_CLICK_MOVE_CURSOR = 1062;
inline constexpr int IDC_KM_MOUSE_MIDDLE = 1238;
inline constexpr int IDC_KM_MOUSE_RIGHT = 1239;
inline constexpr int IDC_KM_USE_HYPERLINK = 1430;
inline constexpr int IDC_KM_CTRL_HYPERLINK = 6438;
inline constexpr int IDC_KM_URL_PREFIXES = 1630;
inline constexpr int IDC_KM_URL_PREFIXES_LABEL = 1153;
inline constexpr int IDC_KM_SOFT_TAB = 1637;
inline constexpr int IDC_KM_INCLUDE_NEWLINE = 6433;
inline constexpr int IDC_KM_REMOVE_WHITESPACE = 6434;
inline constexpr int IDC_KM_SHOW_CHARACTER_SELECT = 6435;
inline constexpr int IDC_KM_PASTE_MULTILINE = 476;
// The question of the delimiters' Reset.
inline constexpr UINT IDS_KM_RESET_DELIMITERS_QUESTION = 64093;

class PELORN_API COptsKeyboardMousePage : public CAdvPropertyPage {
 public:
  COptsKeyboardMousePage();

  std::u16string m_strWordDelimiters;  // WordDelimiters
  int m_bShiftDblDelimiter = 0;        // ShiftDblDelimiter
  int m_bCopyOnSelect = 0;             // CopyOnSelect
  int m_bLeftClickMoveCursor = 0;      // LeftClickMoveCursor
  int m_nMouseMiddleButton = 0;        // MouseMiddleButton: index of the action
  int m_nMouseRightButton = 0;         // MouseRightButton: index of the action
  int m_bUseHyperlink = 0;             // UseHyperlink
  int m_bCtrlHyperlink = 0;            // CtrlHyperlink
  std::u16string m_strUrlLinkType;     // UrlLinkType: prefixes separated by "|"
  int m_bSoftTab = 0;                  // SoftTab
  int m_bIncludeNewLineChar = 0;       // IncludeNewLineChar
  int m_bRemoveWhiteSpace = 0;         // RemoveWhiteSpace
  int m_bShowCharacterSelect = 0;      // ShowCharacterSelect
  int m_nPasteMultiLineCode = 0;       // PasteMultiLineCode: index of the entry
  CZrMsgWhenEmptyEdit m_editUrlLinkType;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Puts the default word delimiters into their box; the other controls are untouched.
  void OnSetToDefault();
  void OnBnClickedHttpUrlLink();

 private:
  // The prefix box, its caption and the Ctrl-click box are enabled while hyperlinks are on.
  void ApplyHyperlinkRule();
};
