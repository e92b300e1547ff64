#pragma once
// CStatic: the wrapper of a static text or picture.
#include <QIcon>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

class PELORN_API CStatic : public CWnd {
 public:
  // Shows an icon instead of text (a null icon clears it).
  void SetIcon(const QIcon& icon, int size = 16);
};
