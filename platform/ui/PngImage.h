#pragma once
// Loads an image strip of the resource module into an image list.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ImageList.h>

// Creates `imageList` with images `cx` pixels square and fills it from image resource
// `nIDResource` cut into squares; `nGrow` is the list's growth count. FALSE (and the list
// left empty) when the resource does not exist.
PELORN_API BOOL ZrLoadPngImage(CImageList& imageList, UINT nIDResource, int cx, int nGrow = 64);
