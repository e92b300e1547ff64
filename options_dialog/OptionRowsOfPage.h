// The rows of the option list (settings/OptionList.h) that one page of the options sheet
// exchanges with its controls (the ShownOn rows), declared for that page. Deliberately without
// an include guard: a page header includes it once per use, each time after defining
//
//   PELORN_THIS_PAGE       the page's name in the list (General, KeyboardMouse, View, ...)
//   PELORN_DECLARE_OPTION  PELORN_OPTION_CONTROL_ID: `inline constexpr int IDC_... = N;` per
//                          row, at namespace scope; or PELORN_OPTION_MEMBER: the page's
//                          member per row, `int m_b... = 0;` or `std::u16string m_str...;`
//                          (the row's start value instead of 0 or empty when it gives one)
//
// and both are undefined again at the end. Included with neither defined (as the umbrella
// header does), it declares nothing.

#ifndef PELORN_OPTION_CONTROL_ID
#define PELORN_OPTION_CONTROL_ID(kind, member, control, id, start) inline constexpr int control = id;
#define PELORN_OPTION_MEMBER(kind, member, control, id, start) \
  PELORN_OPTION_TYPE_##kind member PELORN_OPTION_START_##kind start;
#define PELORN_OPTION_TYPE_Int int
#define PELORN_OPTION_TYPE_Text std::u16string
#define PELORN_OPTION_START_Int(...) = PELORN_OPTION_FIRST(__VA_ARGS__ __VA_OPT__(, ) 0)
#define PELORN_OPTION_START_Text(...) __VA_OPT__(= __VA_ARGS__)
#define PELORN_OPTION_FIRST(first, ...) first

// Whether a row's page is PELORN_THIS_PAGE: the pasted name PELORN_OPTION_SAME_<a><b> is a
// macro (giving a second argument, 1) only when the two page names are the same.
#define PELORN_OPTION_SAME_GeneralGeneral ~, 1
#define PELORN_OPTION_SAME_KeyboardMouseKeyboardMouse ~, 1
#define PELORN_OPTION_SAME_LogLog ~, 1
#define PELORN_OPTION_SAME_ViewView ~, 1
#define PELORN_OPTION_SAME_SecuritySecurity ~, 1
#define PELORN_OPTION_SAME_UpdateUpdate ~, 1
#define PELORN_OPTION_SAME_AdvancedAdvanced ~, 1
#define PELORN_OPTION_CAT3(a, b, c) PELORN_OPTION_CAT3_I(a, b, c)
#define PELORN_OPTION_CAT3_I(a, b, c) a##b##c
#define PELORN_OPTION_CAT(a, b) PELORN_OPTION_CAT_I(a, b)
#define PELORN_OPTION_CAT_I(a, b) a##b
#define PELORN_OPTION_SECOND(...) PELORN_OPTION_SECOND_I(__VA_ARGS__, ~)
#define PELORN_OPTION_SECOND_I(first, second, ...) second
#define PELORN_OPTION_IS_THIS_PAGE(page) \
  PELORN_OPTION_SECOND(PELORN_OPTION_CAT3(PELORN_OPTION_SAME_, page, PELORN_THIS_PAGE), 0)
#define PELORN_OPTION_IF_1(...) PELORN_DECLARE_OPTION(__VA_ARGS__)
#define PELORN_OPTION_IF_0(...)

// The last column of a list line, as (page, member, control, id, (start)).
#define PELORN_OPTION_ROW_ShownOn(page, member, control, id, ...) page, member, control, id, (__VA_ARGS__)
#define PELORN_OPTION_ROW_KeptBy(page, member, control) Nowhere, , , , ()
#define PELORN_OPTION_ROW_OnPage(page) Nowhere, , , , ()
#define PELORN_OPTION_ROW_NotShown Nowhere, , , , ()
#define PELORN_OPTION_ROW(kind, where) PELORN_OPTION_ROW_I(kind, where)
#define PELORN_OPTION_ROW_I(kind, page, member, control, id, start) \
  PELORN_OPTION_CAT(PELORN_OPTION_IF_, PELORN_OPTION_IS_THIS_PAGE(page))(kind, member, control, id, start)
#endif

#if defined(PELORN_THIS_PAGE) && defined(PELORN_DECLARE_OPTION)
#define PELORN_RECORD_MEMBER(type, member)
#define PELORN_OPTION_SPECIAL(type, member, kind, saveRank, page)
#define PELORN_OPTION_INT(key, def, load, save, values, rule, reset, saveRank, legacy, where) \
  PELORN_OPTION_ROW(Int, PELORN_OPTION_ROW_##where)
#define PELORN_OPTION_TEXT(key, def, load, save, rule, saveRank, legacy, where) \
  PELORN_OPTION_ROW(Text, PELORN_OPTION_ROW_##where)
#include <pelorn/settings/OptionList.h>
#undef PELORN_RECORD_MEMBER
#undef PELORN_OPTION_SPECIAL
#undef PELORN_OPTION_INT
#undef PELORN_OPTION_TEXT
#endif
#undef PELORN_THIS_PAGE
#undef PELORN_DECLARE_OPTION
