#pragma once
// CFileDropTarget: lets a window accept local files dropped on it. Only lists of local files
// are offered to the handlers; anything else is refused before they are asked.
#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class CWnd;
class QMimeData;

using DROPEFFECT = DWORD;
inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
inline constexpr DROPEFFECT DROPEFFECT_LINK = 4;
// Key state bits given to the handlers.
inline constexpr DWORD MK_SHIFT = 0x0004;
inline constexpr DWORD MK_CONTROL = 0x0008;

class PELORN_API CFileDropTarget : public QObject {
 public:
  CFileDropTarget();
  ~CFileDropTarget() override;
  // Starts accepting drops on the window; FALSE when it has no widget or is taken.
  BOOL Register(CWnd* pWnd);
  void Revoke();

  // The files entering; the effect to show (the default copies).
  virtual DROPEFFECT OnDragEnter(CWnd* pWnd, const std::vector<std::u16string>& files,
                                 DWORD dwKeyState, POINT point);
  virtual DROPEFFECT OnDragOver(CWnd* pWnd, const std::vector<std::u16string>& files,
                                DWORD dwKeyState, POINT point);
  virtual void OnDragLeave(CWnd* pWnd);
  // The files dropped with the effect last shown; TRUE when taken.
  virtual BOOL OnDrop(CWnd* pWnd, const std::vector<std::u16string>& files, DROPEFFECT effect,
                      POINT point);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CWnd* m_pWnd = nullptr;
  QPointer<QWidget> m_widget;
  std::vector<std::u16string> m_files;
  DROPEFFECT m_effect = DROPEFFECT_NONE;
};

namespace pelorn::ui {
// The local file paths of a drop's address list; empty when any entry is not a local file.
PELORN_API std::vector<std::u16string> LocalFilesOf(const QMimeData* data);
}  // namespace pelorn::ui
