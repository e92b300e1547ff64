// The default English template and texts of the Keyboard and mouse options page.
#include <QLineEdit>

#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace {
const pelorn::DefaultStrings kStrings{
    {63505, u"Do nothing"},
    {63506, u"Show the context menu"},
    {63507, u"Paste"},
    {63508, u"Copy the selection, or paste"},
    {63509, u"Select the word"},
    {63510, u"Extend the selection"},
    {64090, u"Paste as it is"},
    {64091, u"Ask before pasting"},
    {64092, u"Paste as one line"},
    {IDS_KM_RESET_DELIMITERS_QUESTION, u"Replace the word delimiters with the default ones?"},
};

// The access keys marked with & all differ across the four groups, so a new or changed caption
// needs a letter that is still free.
const pelorn::ui::DialogTemplate kTemplate{
    IDD_OPTS_KEYBOARD_MOUSE, u"Keyboard and Mouse", [](CTemplateBuilder& b) {
      b.BeginGroup(u"Selection");
      b.BeginRow();
      b.Static(IDC_STATIC, u"&Word delimiters:");
      b.Edit(IDC_KM_WORD_DELIMITERS)->setMinimumWidth(260);
      b.Button(IDC_KM_DEFAULT_DELIMITERS, u"R&eset");
      b.EndRow();
      b.Check(IDC_KM_SHIFT_DBL_DELIMITER, u"Shift+double-click ignores the &delimiters");
      b.Check(IDC_KM_COPY_ON_SELECT, u"&Copy the selection at once");
      b.Check(IDC_KM_LEFT_CLICK_MOVE_CURSOR, u"&Left click moves the cursor");
      b.EndGroup();

      b.BeginGroup(u"Mouse buttons");
      b.BeginRow();
      b.Static(IDC_STATIC, u"&Middle button:");
      // Created without entries: OnInitDialog fills this box and the right-button box from the
      // same six texts, so both offer the same actions.
      b.Combo(IDC_KM_MOUSE_MIDDLE);
      b.Stretch();
      b.EndRow();
      b.BeginRow();
      b.Static(IDC_STATIC, u"&Right button:");
      b.Combo(IDC_KM_MOUSE_RIGHT);
      b.Stretch();
      b.EndRow();
      b.EndGroup();

      b.BeginGroup(u"Hyperlinks");
      b.Check(IDC_KM_USE_HYPERLINK, u"Recogn&ize hyperlinks");
      b.Check(IDC_KM_CTRL_HYPERLINK, u"Open links only with C&trl+click");
      b.BeginRow();
      // This caption has its own id, where the other captions use IDC_STATIC, because
      // ApplyHyperlinkRule has to find it and disable it together with its box.
      b.Static(IDC_KM_URL_PREFIXES_LABEL, u"&Prefixes:");
      b.Edit(IDC_KM_URL_PREFIXES);
      b.EndRow();
      b.EndGroup();

      b.BeginGroup(u"Copy and paste");
      b.Check(IDC_KM_SOFT_TAB, u"Copy ta&bs as spaces");
      b.Check(IDC_KM_INCLUDE_NEWLINE, u"Include the line brea&k of the last line");
      b.Check(IDC_KM_REMOVE_WHITESPACE, u"Rem&ove white space at the ends of lines");
      b.Check(IDC_KM_SHOW_CHARACTER_SELECT, u"Show the character selectio&n");
      b.BeginRow();
      b.Static(IDC_STATIC, u"Pasting se&veral lines:");
      // Also left empty here; the page adds the three paste texts before the exchange selects one.
      b.Combo(IDC_KM_PASTE_MULTILINE);
      b.Stretch();
      b.EndRow();
      b.EndGroup();
      // Keeps the groups at the top when the page is taller than its content.
      b.Stretch();
    }};
}  // namespace
