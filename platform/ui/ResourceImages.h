#pragma once
// Icons and images of the resource module by number. Each is made here, never loaded from
// elsewhere: a desktop theme icon with a Qt standard icon behind it, or a small image drawn
// by code. Registration at load, one line per entry:
//   static const pelorn::ui::IconResource icon{249, "document-open", QStyle::SP_FileIcon};
//   static const pelorn::ui::ImageResource strip{379, [](int size) { return MakeStrip(size); }};
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <functional>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui {
// Draws an image `size` pixels high (an icon: size by size; a strip: n images side by side).
using ImageMaker = std::function<QImage(int size)>;

struct PELORN_API IconResource {
  IconResource(UINT id, const char* themeName, QStyle::StandardPixmap fallback);
  IconResource(UINT id, ImageMaker maker);
};
struct PELORN_API ImageResource {
  ImageResource(UINT id, ImageMaker maker);
};

// Icon `id`; a null icon when none is registered.
PELORN_API QIcon LoadIconResource(UINT id);
// Image `id` drawn `size` pixels high; a null image when none is registered.
PELORN_API QImage LoadImageResource(UINT id, int size);
}  // namespace pelorn::ui
