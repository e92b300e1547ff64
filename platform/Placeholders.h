#pragma once
// The placeholders of a message text ("%s", "%-5d", "%ls", "%1"; "%%" is a percent sign), and
// the rule that a translation keeps them.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {
// The placeholders of `text` in their order.
PELORN_API std::vector<std::u16string> Placeholders(const std::u16string& text);
// A translation may be used for `english` only when it keeps its placeholders, the printf ones
// in the same order (Qt's numbered "%1", "%2" may move): other placeholders would format the
// wrong values or read arguments that are not there.
PELORN_API bool KeepsPlaceholders(const std::u16string& english, const std::u16string& translation);
}  // namespace pelorn
