#pragma once
// CCustomButton: the image button that previews a quick button's icon: the default image of
// its action kind, or one of the nine custom icons, from image strip 251 at 20 pixels scaled
// to the display.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ImageButton.h>
#include <pelorn/platform/ui/ImageList.h>

class PELORN_API CCustomButton : public CImageButton {
 public:
  CCustomButton();
  ~CCustomButton() override;

  // Shows the default image of action kind `kind` (0..4; any other kind shows the image of
  // no action).
  void SetDefaultImage(int kind);
  // Shows custom icon `icon` (1..9; any other number shows the image of no action).
  void SetCustomImage(int icon);
  // The index in the strip of the image shown, -1 before any.
  int GetImageIndex() const { return m_nImage; }

 private:
  void Show(int image);

  CImageList m_images;
  int m_nImage = -1;
};
