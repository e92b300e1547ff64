// The page values of the option list, one table per page.
#include "OptionBindings.h"

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/options_dialog/OptsSecurityPage.h>
#include <pelorn/options_dialog/OptsUpdatePage.h>
#include <pelorn/options_dialog/OptsViewPage.h>

namespace pelorn {
namespace {
using G = CGlobalOption;

// Only the number pair of member pointers is set; the text pair keeps its null defaults. The copy
// and exchange templates in the header test pageInt and pageText to tell the kinds apart, so a
// binding must set one pair and never both.
template <class Page>
constexpr OptionBinding<Page> IntBinding(const char16_t* key, int G::*record, int Page::*page, int control,
                                         bool exchanged) {
  return {.key = key, .control = control, .exchanged = exchanged, .recordInt = record, .pageInt = page};
}

template <class Page>
constexpr OptionBinding<Page> TextBinding(const char16_t* key, std::u16string G::*record,
                                          std::u16string Page::*page, int control, bool exchanged) {
  return {.key = key, .control = control, .exchanged = exchanged, .recordText = record, .pageText = page};
}
}  // namespace
}  // namespace pelorn

// The last column of a list line, as (page, member, control, exchanged).
#define PELORN_WHERE_ShownOn(page, member, control, ...) page, member, control, true
// A KeptBy value still gets a binding, so CopyOptionsIn and CopyOptionsBack carry it, but with
// exchanged false ExchangeOptions skips its control.
#define PELORN_WHERE_KeptBy(page, member, control) page, member, control, false
#define PELORN_WHERE_OnPage(page) Nowhere, none, 0, false
#define PELORN_WHERE_NotShown Nowhere, none, 0, false
// The extra step matters: `where` arrives as one argument and expands here to four values, so that
// the rescan hands PELORN_BIND its six separate arguments. Calling PELORN_BIND directly from the
// list macros would give it only three.
#define PELORN_WHERE(kind, key, where) PELORN_BIND(kind, key, where)
#define PELORN_BIND(kind, key, page, member, control, exchanged) \
  PELORN_BIND_##page(kind, key, member, control, exchanged)
// A binding of the page in hand; every other page's lines give nothing.
#define PELORN_BIND_THIS(kind, key, member, control, exchanged) \
  kind##Binding<PELORN_PAGE>(u"" #key, &G::key, &PELORN_PAGE::member, control, exchanged),
// Rows marked OnPage or NotShown end here and leave no binding.
#define PELORN_BIND_Nowhere(...)
#define PELORN_BIND_General(...)
#define PELORN_BIND_KeyboardMouse(...)
#define PELORN_BIND_Log(...)
#define PELORN_BIND_View(...)
#define PELORN_BIND_Security(...)
#define PELORN_BIND_Update(...)
#define PELORN_BIND_Advanced(...)

#define PELORN_RECORD_MEMBER(type, member)
#define PELORN_OPTION_SPECIAL(type, member, kind, saveRank, page)
// The paste joins only the first token of the last column: ShownOn(View, ...) becomes
// PELORN_WHERE_ShownOn(View, ...), which then yields the page, member and control.
#define PELORN_OPTION_INT(key, def, load, save, values, rule, reset, saveRank, legacy, where) \
  PELORN_WHERE(Int, key, PELORN_WHERE_##where)
#define PELORN_OPTION_TEXT(key, def, load, save, rule, saveRank, legacy, where) \
  PELORN_WHERE(Text, key, PELORN_WHERE_##where)

// Each page block turns its own PELORN_BIND_ macro into PELORN_BIND_THIS for one include, while
// the other pages' macros stay empty. PELORN_PAGE names the class whose members the rows point to.
#define PELORN_PAGE COptsGeneralPage
#undef PELORN_BIND_General
#define PELORN_BIND_General PELORN_BIND_THIS
#include "OptionBindingsOfPage.inc"
#undef PELORN_BIND_General
// Emptied again before the next block; otherwise General rows would be bound to members of
// COptsKeyboardMousePage.
#define PELORN_BIND_General(...)
#undef PELORN_PAGE

#define PELORN_PAGE COptsKeyboardMousePage
#undef PELORN_BIND_KeyboardMouse
#define PELORN_BIND_KeyboardMouse PELORN_BIND_THIS
#include "OptionBindingsOfPage.inc"
#undef PELORN_BIND_KeyboardMouse
#define PELORN_BIND_KeyboardMouse(...)
#undef PELORN_PAGE

#define PELORN_PAGE COptsLogPage
#undef PELORN_BIND_Log
#define PELORN_BIND_Log PELORN_BIND_THIS
#include "OptionBindingsOfPage.inc"
#undef PELORN_BIND_Log
#define PELORN_BIND_Log(...)
#undef PELORN_PAGE

#define PELORN_PAGE COptsViewPage
#undef PELORN_BIND_View
#define PELORN_BIND_View PELORN_BIND_THIS
#include "OptionBindingsOfPage.inc"
#undef PELORN_BIND_View
#define PELORN_BIND_View(...)
#undef PELORN_PAGE

#define PELORN_PAGE COptsSecurityPage
#undef PELORN_BIND_Security
#define PELORN_BIND_Security PELORN_BIND_THIS
#include "OptionBindingsOfPage.inc"
#undef PELORN_BIND_Security
#define PELORN_BIND_Security(...)
#undef PELORN_PAGE

#define PELORN_PAGE COptsUpdatePage
#undef PELORN_BIND_Update
#define PELORN_BIND_Update PELORN_BIND_THIS
#include "OptionBindingsOfPage.inc"
#undef PELORN_BIND_Update
#define PELORN_BIND_Update(...)
#undef PELORN_PAGE

#define PELORN_PAGE COptsAdvancedPage
#undef PELORN_BIND_Advanced
#define PELORN_BIND_Advanced PELORN_BIND_THIS
#include "OptionBindingsOfPage.inc"
#undef PELORN_BIND_Advanced
#define PELORN_BIND_Advanced(...)
#undef PELORN_PAGE

// Every page's controls with the key each shows.
#undef PELORN_BIND_General
#undef PELORN_BIND_KeyboardMouse
#undef PELORN_BIND_Log
#undef PELORN_BIND_View
#undef PELORN_BIND_Security
#undef PELORN_BIND_Update
#undef PELORN_BIND_Advanced
// For the lookup table the kind, member and exchanged flag are dropped, so number and text rows of
// all seven pages fit one array, KeptBy rows included.
#define PELORN_CONTROL_KEY(kind, key, member, control, exchanged) {control, u"" #key},
#define PELORN_BIND_General PELORN_CONTROL_KEY
#define PELORN_BIND_KeyboardMouse PELORN_CONTROL_KEY
#define PELORN_BIND_Log PELORN_CONTROL_KEY
#define PELORN_BIND_View PELORN_CONTROL_KEY
#define PELORN_BIND_Security PELORN_CONTROL_KEY
#define PELORN_BIND_Update PELORN_CONTROL_KEY
#define PELORN_BIND_Advanced PELORN_CONTROL_KEY
namespace pelorn {
// Searches the table from the start, so the first row wins if two share a control. Control 0 gives
// null even when a row holds 0, since 0 stands for no control. The returned key is a string
// literal and needs no freeing.
const char16_t* OptionKeyOfControl(int control) {
  struct ControlKey {
    int control;
    const char16_t* key;
  };
  static constexpr ControlKey table[] = {
#include <pelorn/settings/OptionList.h>
  };
  for (const ControlKey& entry : table)
    if (entry.control == control && control != 0) return entry.key;
  return nullptr;
}
}  // namespace pelorn
