#pragma once
// Edit boxes with a browse button ("..."). CBrowseEdit leaves browsing to its dialog: the
// button sends BROWSE_EDIT_NOTIFICATION (0x720). CBrowseFileEdit and CBrowseFolderEdit run
// the file or folder prompt themselves, put the choice into the box, then send it.
// The template creates the control with CTemplateBuilder::BrowseEdit.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Edit.h>
#include <pelorn/platform/ui/Prompts.h>

class PELORN_API CBrowseEdit : public CEdit {
 public:
  // The browse button was pressed.
  virtual void OnBrowse();

 protected:
  // Sends BROWSE_EDIT_NOTIFICATION to the dialog.
  void NotifyBrowsed();
};

class PELORN_API CBrowseFileEdit : public CBrowseEdit {
 public:
  void SetFilter(const std::u16string& filter) { m_strFilter = filter; }
  void SetDefaultExtension(const std::u16string& ext) { m_strDefExt = ext; }
  // A save dialog instead of an open dialog.
  void SetSaveMode(bool save) { m_bSave = save; }
  void SetFlags(DWORD flags) { m_dwFlags = flags; }
  void OnBrowse() override;

 private:
  std::u16string m_strFilter;
  std::u16string m_strDefExt;
  bool m_bSave = false;
  DWORD m_dwFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
};

class PELORN_API CBrowseFolderEdit : public CBrowseEdit {
 public:
  void SetTitle(const std::u16string& title) { m_strTitle = title; }
  void OnBrowse() override;

 private:
  std::u16string m_strTitle;
};
