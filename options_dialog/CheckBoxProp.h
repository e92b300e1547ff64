#pragma once
// CCheckBoxProp: an on/off item of the options property grid, drawn as a check box before
// its name with an empty value cell. A click on the name, a double-click inside the box (the
// click before it flipped it) and Space each flip it once.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/PropertyGridCtrl.h>
#include <pelorn/platform/ui/PropertyGridProperty.h>

using COptsPropertyGridCtrl = CPropertyGridCtrl;
using COptsPropertyGridProperty = CPropertyGridProperty;

class PELORN_API CCheckBoxProp : public COptsPropertyGridProperty {
 public:
  // `value` nonzero means on. `data` identifies the item (its key) for reading it back.
  CCheckBoxProp(const std::u16string& name, int value, UINT_PTR data = 0);

  bool IsChecked() const;
  void OnDrawName(QPainter* painter, const RECT& rect) override;
  void OnDrawValue(QPainter* painter, const RECT& rect) override;
  void OnClickName(POINT point) override;
  BOOL OnDblClk(POINT point) override;
  BOOL PushChar(UINT nChar) override;
  BOOL HasValueEditor() const override;
  int GetCheckState() const override;

  // The image of the grid's list drawn for a box that is on, and off.
  static constexpr int kImageOn = 4;
  static constexpr int kImageOff = 5;

 private:
  void Flip();
  // The square at the left of the name cell, where the box is drawn.
  static RECT BoxOf(const RECT& nameCell);
  RECT m_rectCheck{};  // where the box is, in the grid's coordinates
};
