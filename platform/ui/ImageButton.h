#pragma once
// CImageButton: a push button that shows an image (one image of an image list, or an icon)
// instead of text. The template creates it as a push button (CTemplateBuilder::Button).
#include <QIcon>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Button.h>
#include <pelorn/platform/ui/ImageList.h>

class PELORN_API CImageButton : public CButton {
 public:
  // Shows image `nImage` of `images` at the list's size; an image the list does not have
  // leaves the face empty. The list must outlive the call only.
  void SetImage(const CImageList& images, int nImage);
  // Shows `icon` at `size` pixels (a null icon leaves the face empty).
  void SetImage(const QIcon& icon, int size);
  // The image shown, or a null icon.
  QIcon GetImage() const;
};
