/*
 * Keeps two registries by number, icon recipes and image makers, which the registration objects
 * fill from their constructors. LoadIconResource builds an icon at its first request and then
 * serves it from a cache tied to the application, style and theme. LoadImageResource runs the
 * maker at each call and caches nothing.
 */
#include <pelorn/platform/ui/ResourceImages.h>

#include <QApplication>
#include <QPixmap>
#include <map>
#include <string>

namespace pelorn::ui {
namespace {
// A maker, when set, takes precedence over the theme name and the fallback. SP_CustomBase stands
// for having no fallback.
struct IconEntry {
  std::string themeName;
  QStyle::StandardPixmap fallback = QStyle::SP_CustomBase;
  ImageMaker maker;
};
// The map lives inside a function so that it exists at the first registration, whatever order
// static objects are constructed in.
std::map<UINT, IconEntry>& Icons() {
  static std::map<UINT, IconEntry> icons;
  return icons;
}
std::map<UINT, ImageMaker>& Images() {
  static std::map<UINT, ImageMaker> images;
  return images;
}
}  // namespace

IconResource::IconResource(UINT id, const char* themeName, QStyle::StandardPixmap fallback) {
  Icons()[id] = IconEntry{themeName ? themeName : "", fallback, {}};
}

IconResource::IconResource(UINT id, ImageMaker maker) { Icons()[id] = IconEntry{{}, {}, std::move(maker)}; }

ImageResource::ImageResource(UINT id, ImageMaker maker) { Images()[id] = std::move(maker); }

namespace {
// Icons made so far, for as long as the style and the icon theme stay the same: a standard
// icon is decoded from its image files each time it is made. Emptied before the application
// goes, as pixmaps must be.
struct MadeIcons {
  const QCoreApplication* app = nullptr;
  const QStyle* style = nullptr;
  QString theme;
  std::map<UINT, QIcon> icons;
};
MadeIcons& Made() {
  static MadeIcons made;
  return made;
}
void ForgetMadeIcons() {
  Made().icons.clear();
  // Clearing the pointer makes the next application object register this routine again.
  Made().app = nullptr;
}

QIcon MakeIcon(const IconEntry& entry) {
  if (entry.maker) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) icon.addPixmap(QPixmap::fromImage(entry.maker(size)));
    return icon;
  }
  QIcon fallback;
  if (entry.fallback != QStyle::SP_CustomBase && qApp) fallback = QApplication::style()->standardIcon(entry.fallback);
  if (entry.themeName.empty()) return fallback;
  // The fallback is used when the current theme has no icon of that name.
  return QIcon::fromTheme(QString::fromStdString(entry.themeName), fallback);
}
}  // namespace

QIcon LoadIconResource(UINT id) {
  auto it = Icons().find(id);
  // Pixmaps need a running application, so without one the answer is a null icon.
  if (it == Icons().end() || !QApplication::instance()) return {};
  MadeIcons& made = Made();
  if (made.app != QApplication::instance()) {
    ForgetMadeIcons();
    made.app = QApplication::instance();
    qAddPostRoutine(ForgetMadeIcons);
  }
  if (made.style != QApplication::style() || made.theme != QIcon::themeName()) {
    made.icons.clear();
    made.style = QApplication::style();
    made.theme = QIcon::themeName();
  }
  // One lookup both finds and reserves the entry. A null result is cached too, so a failed icon is
  // not tried again until the cache is emptied.
  auto [icon, isNew] = made.icons.try_emplace(id);
  if (isNew) icon->second = MakeIcon(it->second);
  return icon->second;
}

QImage LoadImageResource(UINT id, int size) {
  auto it = Images().find(id);
  if (it == Images().end() || size < 1) return {};
  return it->second(size);
}
}  // namespace pelorn::ui
