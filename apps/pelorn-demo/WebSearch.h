#pragma once
// "Search the web" for the terminal's selected text with the default engine of the engine
// manager: the address is built from the engine's query format and opened by the launcher.
#include <string>

namespace pelorn::demo {

enum class SearchOutcome { Opened, NoText, NoEngine, InvalidFormat, NotOpened };

// Searches for `text` (trimmed; line breaks become spaces); `address` receives the address
// built, when one was.
SearchOutcome SearchTheWeb(const std::u16string& text, std::u16string& address);
// What the status bar says about an outcome.
std::u16string DescribeSearchOutcome(SearchOutcome outcome, const std::u16string& address);

}  // namespace pelorn::demo
