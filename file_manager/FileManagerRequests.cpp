/*
 * Builds the texts of the file list's requests to the host, takes such texts apart again, and
 * hands out the numbers of the registered messages. The builders check the names before joining
 * them and give no text at all when one would break the layout, so callers must tell a missing
 * text from an empty one. The parsers rely on that check, since a separator inside a name would
 * read as a boundary.
 */
#include <pelorn/file_manager/FileManagerRequests.h>

#include <pelorn/platform/Text.h>

namespace pelorn {

namespace {
// Registered once when the library loads, so the numbers are fixed before any window asks.
const UINT kOpMessage = RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_OP");
const UINT kUploadMessage = RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_UPLOAD");
const UINT kAllRefreshMessage = RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_ALL_REFRESH");
const UINT kShowHiddenMessage = RegisterWindowMessageW(u"VC_WM_FILE_SHOW_HIDDEN_FILE");

bool HoldsAny(const std::u16string& name, std::u16string_view separators) {
  return name.find_first_of(separators) != std::u16string::npos || name.find(u'\0') != std::u16string::npos;
}

// An empty list gives an empty text, not none, which lets a deletion name only files or only
// folders. The first unfit name drops the whole request, not just itself.
std::optional<std::u16string> Join(const std::vector<std::u16string>& names, std::u16string_view separators) {
  std::u16string text;
  for (const std::u16string& name : names) {
    if (HoldsAny(name, separators)) return std::nullopt;
    if (!text.empty()) text += u'|';
    text += name;
  }
  return text;
}
}  // namespace

// The constant is still 0 when other start-up code calls before it is initialised, or when
// registering failed. Registering the same name again gives the same number, so both paths agree.
UINT FileManagerOpMessage() { return kOpMessage ? kOpMessage : RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_OP"); }
UINT FileManagerUploadMessage() {
  return kUploadMessage ? kUploadMessage : RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_UPLOAD");
}
UINT FileManagerAllRefreshMessage() {
  return kAllRefreshMessage ? kAllRefreshMessage : RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_ALL_REFRESH");
}
UINT FileShowHiddenFileMessage() {
  return kShowHiddenMessage ? kShowHiddenMessage : RegisterWindowMessageW(u"VC_WM_FILE_SHOW_HIDDEN_FILE");
}

std::optional<std::u16string> JoinRequestNames(const std::vector<std::u16string>& names) {
  return Join(names, u"|");
}

std::optional<std::u16string> RenameRequestText(const std::u16string& oldName, const std::u16string& newName) {
  if (HoldsAny(oldName, u"|") || HoldsAny(newName, u"|")) return std::nullopt;
  return oldName + u'|' + newName;
}

// Files a.txt and b.txt with folder src give "a.txt|b.txt*src"; without folders the star still
// ends the text.
std::optional<std::u16string> DeleteRequestText(const std::vector<std::u16string>& files,
                                                const std::vector<std::u16string>& folders) {
  const auto filePart = Join(files, u"|*");
  const auto folderPart = Join(folders, u"|*");
  if (!filePart || !folderPart) return std::nullopt;
  return *filePart + u'*' + *folderPart;
}

std::vector<std::u16string> SplitRequestNames(const std::u16string& text) {
  std::vector<std::u16string> names = Split(text, u'|');
  std::erase_if(names, [](const std::u16string& name) { return name.empty(); });
  return names;
}

std::optional<RenameRequest> ParseRenameRequest(const std::u16string& text) {
  const std::size_t bar = text.find(u'|');
  if (bar == std::u16string::npos || bar == 0 || bar + 1 == text.size() ||
      text.find(u'|', bar + 1) != std::u16string::npos)
    return std::nullopt;
  return RenameRequest{text.substr(0, bar), text.substr(bar + 1)};
}

// A lone "*" parses to two empty lists, so a result does not prove that anything is named.
std::optional<DeleteRequest> ParseDeleteRequest(const std::u16string& text) {
  const std::size_t star = text.find(u'*');
  if (star == std::u16string::npos || text.find(u'*', star + 1) != std::u16string::npos) return std::nullopt;
  return DeleteRequest{SplitRequestNames(text.substr(0, star)), SplitRequestNames(text.substr(star + 1))};
}

}  // namespace pelorn
