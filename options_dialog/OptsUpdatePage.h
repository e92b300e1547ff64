#pragma once
// COptsUpdatePage: the automatic update check (on or off, and its interval in 1..32767) and
// notices through the desktop's notification service. Configure copies the values in and
// back; the update-check store and the options file are written only by Save.
#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Edit.h>

class PELORN_API COptsUpdatePage : public CAdvPropertyPage {
 public:
  COptsUpdatePage();

  // The interval box is enabled exactly while the check is on.
  BOOL OnInitDialog() override;
  void UpdateUI();
  // An empty interval asks for a number; one outside 1..32767 is refused with the range
  // message (a stored one above 32767 is reported as the page opens).
  void DoDataExchange(CDataExchange* pDX) override;

  CEdit m_editInterval;
  // The values exchanged with those controls, one per ShownOn row of the option list
  // (named there; 0 or empty text unless the row gives a start value).
#define PELORN_THIS_PAGE Update
#define PELORN_DECLARE_OPTION PELORN_OPTION_MEMBER
#include <pelorn/options_dialog/OptionRowsOfPage.h>
  int m_bCheckUpdate = 1;
  UINT m_nCheckInterval = 7;

  static constexpr UINT kMaxInterval = 32767;
};
