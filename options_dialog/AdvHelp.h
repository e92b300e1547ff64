#pragma once
// How the dialog and page bases open a help topic: ZrOpenHelpFile of the product "Pelorn",
// replaceable so that a test sees which topic would open.
#include <functional>
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {
using HelpOpener = std::function<int(const std::u16string& product, const std::u16string& section,
                                     const std::u16string& topic)>;
// Installs the opener; an empty one restores ZrOpenHelpFile. Returns the previous one.
PELORN_API HelpOpener SetHelpOpener(HelpOpener opener);
// Opens the topic of a help section; 1 when opened.
PELORN_API int OpenAdvHelp(const std::u16string& section, const std::u16string& topic);
}  // namespace pelorn
