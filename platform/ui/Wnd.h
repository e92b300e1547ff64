#pragma once
// CWnd: a window of the dialog framework, a wrapper around one Qt widget. Controls are found
// by their numeric identifier; their notifications arrive as WM_COMMAND / WM_NOTIFY messages
// and are dispatched to virtual handlers and to handlers registered per control.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/HostWindow.h>

class CWnd;

// What an owner-drawn control hands to its drawing code.
struct DRAWITEMSTRUCT {
  UINT CtlID = 0;
  UINT itemState = 0;  // ODS_* below
  CWnd* pWnd = nullptr;
  class QPainter* painter = nullptr;
  RECT rcItem;
};
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

class PELORN_API CWnd : public IHostWindow {
 public:
  CWnd();
  ~CWnd() override;

  // --- Attaching to a widget -----------------------------------------------------------
  // Makes this object the wrapper of `widget` (not owned). FALSE when already attached or
  // when the widget already has a wrapper.
  BOOL Attach(QWidget* widget);
  // Releases the widget without destroying it; returns it.
  QWidget* Detach();
  // Attaches to the control `id` of `parent`; FALSE when there is no such control.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // The wrapped widget, or null before creation / after destruction.
  QWidget* GetSafeWidget() const { return m_widget.data(); }
  // This window as a handle, or null when no widget is attached.
  HWND GetSafeHwnd() const { return m_widget ? const_cast<CWnd*>(this) : nullptr; }
  operator HWND() const { return GetSafeHwnd(); }
  // The wrapper attached to `widget` or its nearest ancestor (null when none).
  static CWnd* FromWidget(const QWidget* widget, bool searchAncestors = false);
  // The window that has the keyboard focus (its wrapper, or a temporary wrapper kept by its
  // parent), or null.
  static CWnd* GetFocus();

  // --- Controls by identifier ----------------------------------------------------------
  int GetDlgCtrlID() const;
  void SetDlgCtrlID(int id);
  // The widget of control `id` below this window, or null.
  QWidget* GetDlgItemWidget(int id) const;
  // The wrapper of control `id`: the attached one, else a plain CWnd owned by this window.
  // Null when there is no such control.
  CWnd* GetDlgItem(int id) const;
  CWnd* GetParent() const;
  CWnd* GetTopLevelParent() const;

  // --- State ---------------------------------------------------------------------------
  BOOL EnableWindow(BOOL enable = TRUE);  // returns TRUE when it was disabled before
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int nCmdShow);  // returns TRUE when it was visible before
  BOOL IsWindowVisible() const;
  CWnd* SetFocus();  // returns the window that had the focus
  void SetWindowText(const std::u16string& text);
  void GetWindowText(std::u16string& text) const;
  std::u16string GetWindowTextString() const;
  int GetWindowTextLength() const;
  DWORD GetStyle() const { return m_dwStyle; }
  DWORD GetExStyle() const { return m_dwExStyle; }
  // Change style bits; TRUE when something changed.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT nFlags = 0);
  void RedrawWindow();
  // Stops (FALSE) or resumes (TRUE) painting, for many changes in a row.
  void SetRedraw(BOOL bRedraw = TRUE);

  // Controls of this window by identifier (no-ops / 0 when the control does not exist).
  void SetDlgItemText(int id, const std::u16string& text);
  int GetDlgItemText(int id, std::u16string& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL bSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  // Checks `check` and clears the other radio buttons first..last.
  void CheckRadioButton(int first, int last, int check);
  // The identifier of the checked button among first..last, or 0.
  int GetCheckedRadioButton(int first, int last) const;

  // --- Messages ------------------------------------------------------------------------
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Dispatches to the handlers below; messages nobody handles go to DefWindowProc.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Sees key messages (WM_KEYDOWN, WM_CHAR) aimed at this window or its controls before
  // they are handled; TRUE consumes the message.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // WM_COMMAND: routes (id, code) to OnCmdMsg.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Command routing: TRUE when handled. The default runs handlers registered with
  // OnControl for (id, code).
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
  // WM_NOTIFY: runs handlers registered with OnControlNotify.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A notification of a control reflected to its own wrapper first; TRUE ends it there.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void OnSysCommand(UINT nID, LPARAM lParam);
  virtual void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
  virtual void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
  virtual void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pDrawItem);
  virtual void OnSize(UINT nType, int cx, int cy);
  virtual LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  virtual void OnDestroy();
  // Called right after Attach: a wrapper class sets its control up here.
  virtual void PreSubclassWindow();

  // Message-map entries. `code` is the notification (BN_CLICKED, EN_CHANGE, ...).
  void OnControl(UINT id, UINT code, std::function<void()> handler);
  void OnControlNotify(UINT id, UINT code, std::function<void(NMHDR*, LRESULT*)> handler);
  // A handler for any other message (user and registered messages).
  void OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);
  // Key combinations of this table become WM_COMMAND (id, 1) to this window while it or a
  // control in it has the focus.
  void SetAccelerators(std::vector<ACCEL> table);
  const std::vector<ACCEL>& GetAccelerators() const { return m_accelerators; }

 protected:
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Called when ModifyStyleEx changed the extended style (the help button follows it).
  virtual void OnExStyleChanged(DWORD oldStyle, DWORD newStyle);
  // Called when ModifyStyle changed the style (a list control follows its view bits).
  virtual void OnStyleChanged(DWORD oldStyle, DWORD newStyle);
  // Makes `widget` owned by this object (deleted when the object goes).
  void AttachOwned(QWidget* widget);
  void DestroyWindow();

  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;

 private:
  QPointer<QWidget> m_widget;
  // Our own connection to the widget's destroyed signal: the only one we may cut (Qt's
  // accessibility cache and others keep theirs).
  QMetaObject::Connection m_destroyedConnection;
  bool m_ownsWidget = false;
  mutable std::map<const QWidget*, std::unique_ptr<CWnd>> m_tempWrappers;
  std::map<std::pair<UINT, UINT>, std::function<void()>> m_commandHandlers;
  std::map<std::pair<UINT, UINT>, std::function<void(NMHDR*, LRESULT*)>> m_notifyHandlers;
  std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> m_messageHandlers;
  std::vector<ACCEL> m_accelerators;
};
