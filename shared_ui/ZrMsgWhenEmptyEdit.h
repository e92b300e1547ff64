#pragma once
// CZrMsgWhenEmptyEdit: an edit box that shows a grey hint while it is empty.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Edit.h>

class PELORN_API CZrMsgWhenEmptyEdit : public CEdit {
 public:
  explicit CZrMsgWhenEmptyEdit(const std::u16string& hint = u"");
  ~CZrMsgWhenEmptyEdit() override;
  // Changes the hint (shown at once when the box exists).
  void SetMessage(const std::u16string& hint);
  const std::u16string& GetMessage() const { return m_strHint; }

 protected:
  void PreSubclassWindow() override;

 private:
  void Apply();
  std::u16string m_strHint;
};
