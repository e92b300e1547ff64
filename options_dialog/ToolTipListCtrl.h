#pragma once
// CToolTipListCtrl: a list control that never shows a horizontal scroll bar and shows an
// entry's full text as a tip only where its column is too narrow to show it whole.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ListCtrl.h>

class QObject;
class QEvent;

class PELORN_API CToolTipListCtrl : public CListCtrl {
 public:
  CToolTipListCtrl();
  ~CToolTipListCtrl() override;

  // The tip of an item: empty when its text is shown whole (`unfolded`), else the text.
  static std::u16string TipText(const std::u16string& text, bool unfolded);

 protected:
  void PreSubclassWindow() override;

 private:
  class TipFilter;
  TipFilter* m_filter = nullptr;
};
