#pragma once
// CResizingDialog: a dialog the user can resize, whose controls follow the edges they are
// anchored to (SetControlInfo). A control anchored left and right grows with the width,
// one anchored right only moves with the right edge; the same for top and bottom.
#include <map>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Dialog.h>

inline constexpr WORD ANCHOR_LEFT = 0x0001;
inline constexpr WORD ANCHOR_TOP = 0x0002;
inline constexpr WORD ANCHOR_RIGHT = 0x0004;
inline constexpr WORD ANCHOR_BOTTOM = 0x0008;
inline constexpr WORD ANCHOR_TOPLEFT = ANCHOR_LEFT | ANCHOR_TOP;
inline constexpr WORD ANCHOR_ALL = ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM;

namespace pelorn::ui {
// Where a control anchored by `anchor` goes when its parent changes from `oldSize`
// (cx in right, cy in bottom of a RECT at 0,0) to `newSize`.
PELORN_API RECT AnchoredRect(const RECT& original, const RECT& oldSize, const RECT& newSize,
                             WORD anchor);
}  // namespace pelorn::ui

class PELORN_API CResizingDialog : public CDialog {
 public:
  explicit CResizingDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
  // Anchors control `nID` (ANCHOR_* bits). FALSE when the dialog has no such control yet.
  BOOL SetControlInfo(WORD nID, WORD anchor);
  BOOL OnInitDialog() override;
  void OnSize(UINT nType, int cx, int cy) override;

 private:
  struct Anchored {
    WORD anchor = ANCHOR_TOPLEFT;
    RECT original;
  };
  void Capture();
  std::map<WORD, Anchored> m_controls;
  RECT m_originalSize;
  bool m_captured = false;
};
