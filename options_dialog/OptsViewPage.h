#pragma once
// COptsViewPage: the View page of the options sheet: window transparency (previewed live
// through the listener while the sheet is open), the default tab colour and the maximum tab
// width. The sheet copies the values into the public members before it opens and back after
// OK; while open, the page writes only TransPercent into the option record (the preview).
#include <string>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Button.h>
#include <pelorn/platform/ui/ComboBox.h>
#include <pelorn/platform/ui/SliderCtrl.h>

class CGlobalOption;
class CGlobalOptionListener;

inline constexpr UINT IDD_OPTS_VIEW = 1610;
inline constexpr int IDC_VIEW_PERCENT_CAPTION = 1404; // the slider's caption
inline constexpr int IDC_VIEW_PERCENT_LABEL = 1406;   // "60%"
inline constexpr int IDC_VIEW_TAB_COLOR = 1407;       // owner-drawn swatch
inline constexpr int IDC_VIEW_TAB_COLOR_CHOOSE = 1408;
inline constexpr int IDC_VIEW_TAB_COLOR_DEFAULT = 1409;
// The controls of the options this page exchanges, numbered in the option list.
#define PELORN_THIS_PAGE View
#define PELORN_DECLARE_OPTION PELORN_OPTION_CONTROL_ID
#include <pelorn/options_dialog/OptionRowsOfPage.h>
// The question before Default throws the chosen tab colour away: the chosen colour, the default.
inline constexpr UINT IDS_VIEW_RESET_TAB_COLOR_QUESTION = 64094;

class PELORN_API COptsViewPage : public CAdvPropertyPage {
 public:
  // `pListener` (may be null) previews the transparency and gives the default tab colour.
  // The page is made as the sheet opens: it records the record's Transparent and
  // TransPercent then (m_nSavedTransparent, m_nSavedTransPercent), so that a cancelled sheet
  // restores them even when this page was never shown.
  explicit COptsViewPage(CGlobalOptionListener* pListener = nullptr);

  // Refuses an empty path, and when saving one at which no file exists: message 64401 with
  // the path, the focus on `nIDC`, the exchange failed.
  void DDV_ValidPath(CDataExchange* pDX, int nIDC, const std::u16string& path);

  // The values exchanged with those controls, one per ShownOn row of the option list
  // (named there; 0 or empty text unless the row gives a start value).
#define PELORN_THIS_PAGE View
#define PELORN_DECLARE_OPTION PELORN_OPTION_MEMBER
#include <pelorn/options_dialog/OptionRowsOfPage.h>
  int m_nTabDefaultColor = 0;        // TabDefaultColor, 0x00BBGGRR; 0: the host's default
  CGlobalOptionListener* m_pListener;

 protected:
  // A page on `record` (null: a page that previews nothing into any record, as a sample
  // for pictures is).
  COptsViewPage(CGlobalOptionListener* pListener, CGlobalOption* record);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
  void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pDrawItem) override;

  void OnBnClickedTransparent();
  void OnSliderRedraw();
  void OnBnClickedChooseColor();
  void OnBnClickedDefaultColor();

 private:
  // The colour the swatch shows: the tab colour, or the host's default while it is 0.
  COLORREF ShownTabColor() const;
  // The host's default tab colour (black without a listener).
  COLORREF HostDefaultTabColor() const;
  // Redraws the swatch and gives it the colour as its description ("#204080").
  void ShowTabColor();
  void EnableTransparencyControls(BOOL enable);
  void ShowPercent(int percent);

  CSliderCtrl m_sliderPercent;
  CComboBox m_cbTabWidth;
  bool m_bFilling = false;  // the page is filling its controls: no preview is sent
  CGlobalOption* m_pRecord;  // the record the preview writes
};
