#pragma once
// The option values the pages hold, made from the option list (settings/OptionList.h): for
// each page, every value it edits as the record member, the page's own member and the
// control that shows it. Configure copies the record into the pages and back through them,
// and a page exchanges its controls through them, so that neither names a key.
#include <span>
#include <string>

#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/settings/GlobalOption.h>

class COptsGeneralPage;
class COptsKeyboardMousePage;
class COptsLogPage;
class COptsViewPage;
class COptsSecurityPage;
class COptsUpdatePage;
class COptsAdvancedPage;

namespace pelorn {

template <class Page>
struct OptionBinding {
  const char16_t* key = u"";
  int control = 0;
  bool exchanged = false;  // false: the page shows the value by itself (a grid, a dialog)
  int CGlobalOption::*recordInt = nullptr;
  int Page::*pageInt = nullptr;
  std::u16string CGlobalOption::*recordText = nullptr;
  std::u16string Page::*pageText = nullptr;
};

// The values of one page, in the order of the option list.
template <class Page>
std::span<const OptionBinding<Page>> OptionBindings();
template <> std::span<const OptionBinding<COptsGeneralPage>> OptionBindings<COptsGeneralPage>();
template <> std::span<const OptionBinding<COptsKeyboardMousePage>> OptionBindings<COptsKeyboardMousePage>();
template <> std::span<const OptionBinding<COptsLogPage>> OptionBindings<COptsLogPage>();
template <> std::span<const OptionBinding<COptsViewPage>> OptionBindings<COptsViewPage>();
template <> std::span<const OptionBinding<COptsSecurityPage>> OptionBindings<COptsSecurityPage>();
template <> std::span<const OptionBinding<COptsUpdatePage>> OptionBindings<COptsUpdatePage>();
template <> std::span<const OptionBinding<COptsAdvancedPage>> OptionBindings<COptsAdvancedPage>();

// The key of the option that `control` of an options page shows; null for none.
const char16_t* OptionKeyOfControl(int control);

template <class Page>
void CopyOptionsIn(const CGlobalOption& record, Page& page) {
  for (const OptionBinding<Page>& b : OptionBindings<Page>()) {
    if (b.pageInt) page.*b.pageInt = record.*b.recordInt;
    if (b.pageText) page.*b.pageText = record.*b.recordText;
  }
}

template <class Page>
void CopyOptionsBack(const Page& page, CGlobalOption& record) {
  for (const OptionBinding<Page>& b : OptionBindings<Page>()) {
    if (b.pageInt) record.*b.recordInt = page.*b.pageInt;
    if (b.pageText) record.*b.recordText = page.*b.pageText;
  }
}

template <class Page>
void ExchangeBinding(CDataExchange* pDX, Page& page, const OptionBinding<Page>& b) {
  if (b.pageInt) DDX_Option(pDX, b.control, b.key, page.*b.pageInt);
  if (b.pageText) DDX_Option(pDX, b.control, b.key, page.*b.pageText);
}

// Every value the page exchanges with its controls, in list order.
template <class Page>
void ExchangeOptions(CDataExchange* pDX, Page& page) {
  for (const OptionBinding<Page>& b : OptionBindings<Page>())
    if (b.exchanged) ExchangeBinding(pDX, page, b);
}

// The one value held in `member` (for a page that does more between its values).
template <class Page, class T>
void ExchangeOption(CDataExchange* pDX, Page& page, T Page::*member) {
  for (const OptionBinding<Page>& b : OptionBindings<Page>()) {
    bool same = false;
    if constexpr (std::is_same_v<T, int>) same = b.pageInt == member;
    else same = b.pageText == member;
    if (same && b.exchanged) ExchangeBinding(pDX, page, b);
  }
}

}  // namespace pelorn
