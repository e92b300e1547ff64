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
inline constexpr int IDC_KM_DEFAULT_DELIMITERS = 1300;
inline constexpr int IDC_KM_URL_PREFIXES_LABEL = 1153;
// The controls of the options this page exchanges, numbered in the option list.
#define PELORN_THIS_PAGE KeyboardMouse
#define PELORN_DECLARE_OPTION PELORN_OPTION_CONTROL_ID
#include <pelorn/options_dialog/OptionRowsOfPage.h>
// The question of the delimiters' Reset.
inline constexpr UINT IDS_KM_RESET_DELIMITERS_QUESTION = 64093;

class PELORN_API COptsKeyboardMousePage : public CAdvPropertyPage {
 public:
  COptsKeyboardMousePage();

  // The values exchanged with those controls, one per ShownOn row of the option list
  // (named there; 0 or empty text unless the row gives a start value).
#define PELORN_THIS_PAGE KeyboardMouse
#define PELORN_DECLARE_OPTION PELORN_OPTION_MEMBER
#include <pelorn/options_dialog/OptionRowsOfPage.h>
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
