/*
 * Turns a file name or a folder into a description and icon names by asking GIO, and keeps the
 * answers in the cache object. A file name is cut down to its extension, which is the map key; on
 * a miss GIO guesses a content type, and InfoOfContentType reads the texts of that type. Folders
 * skip the guess and fill one separate slot at their first request.
 */
#include "FileTypes.h"

#include <gio/gio.h>

#include <pelorn/platform/LazySymbol.h>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

FileTypeInfo InfoOfContentType(const char* contentType) {
  FileTypeInfo info;
  // GIO hands over this string, so it is copied and then freed; a null leaves the field empty.
  if (gchar* description = PELORN_GLIB(g_content_type_get_description)(contentType)) {
    info.description = FromUtf8(description);
    PELORN_GLIB(g_free)(description);
  }
  if (GIcon* icon = PELORN_GLIB(g_content_type_get_icon)(contentType)) {
    // G_IS_THEMED_ICON and G_THEMED_ICON spelled out, so that GLib is reached through its module.
    const GType themed = PELORN_GLIB(g_themed_icon_get_type)();
    if (PELORN_GLIB(g_type_check_instance_is_a)(reinterpret_cast<GTypeInstance*>(icon), themed)) {
      // The array belongs to the icon, so the first name is copied out before the icon is released
      // below.
      const gchar* const* names =
          PELORN_GLIB(g_themed_icon_get_names)(reinterpret_cast<GThemedIcon*>(icon));
      if (names && names[0]) info.iconName = names[0];
    }
    PELORN_GLIB(g_object_unref)(icon);
  }
  if (gchar* generic = PELORN_GLIB(g_content_type_get_generic_icon_name)(contentType)) {
    info.genericIconName = generic;
    PELORN_GLIB(g_free)(generic);
  }
  return info;
}

}  // namespace

std::u16string FileTypeCache::ExtensionOf(const std::u16string& name) {
  const std::size_t dot = name.rfind(u'.');
  // "a.tar.gz" gives "gz"; ".profile" and "name." both give the empty extension and share one
  // entry.
  if (dot == std::u16string::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

const FileTypeInfo& FileTypeCache::ForFileName(const std::u16string& name) {
  std::u16string extension = ExtensionOf(name);
  const auto it = m_byExtension.find(extension);
  if (it != m_byExtension.end()) return it->second;
  // The database is asked about a stand-in name with that extension only, so two names of
  // one extension always get one answer.
  const std::string probe = extension.empty() ? std::string("file") : "file." + ToUtf8(extension);
  gboolean uncertain = FALSE;
  gchar* contentType = PELORN_GLIB(g_content_type_guess)(probe.c_str(), nullptr, 0, &uncertain);
  FileTypeInfo info = InfoOfContentType(contentType ? contentType : "application/octet-stream");
  PELORN_GLIB(g_free)(contentType);
  // The reference stays good while the cache lives: nothing erases entries, and a rehash of an
  // unordered_map does not move them.
  return m_byExtension.emplace(std::move(extension), std::move(info)).first->second;
}

const FileTypeInfo& FileTypeCache::ForFolder() {
  if (!m_hasFolder) {
    m_folder = InfoOfContentType("inode/directory");
    m_hasFolder = true;
  }
  return m_folder;
}

FileTypeCache& SharedFileTypes() {
  static FileTypeCache cache;
  return cache;
}

}  // namespace pelorn
