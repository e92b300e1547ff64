/*
 * Holds the built-in key bindings and adds them to the default resource module as an accelerator
 * table. The bindings name their commands by identifier name; DefaultAcceleratorEntries looks each
 * one up in the command table and returns entries in list order. A static object does the
 * registration while the program or library is being loaded, so the command table and the resource
 * module must be usable that early.
 */
#include <pelorn/keymap/DefaultAcceleratorTable.h>

#include <string_view>

#include <pelorn/keymap/CommandTable.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/VirtualKeys.h>

namespace pelorn {
namespace {

// FVIRTKEY makes the key field a virtual-key code instead of a character, so 'N' means the N key
// and Shift counts only through FSHIFT. The combinations below build on this value and so keep
// both flags.
constexpr unsigned char kKey = FVIRTKEY | FNOINVERT;
constexpr unsigned char kCtrl = kKey | FCONTROL;
constexpr unsigned char kAlt = kKey | FALT;
constexpr unsigned char kShift = kKey | FSHIFT;
constexpr unsigned char kCtrlShift = kCtrl | FSHIFT;
constexpr unsigned char kAltShift = kAlt | FSHIFT;

struct DefaultKey {
  unsigned char flags;
  unsigned short key;
  const char16_t* command;  // identifier name in the command table
};

// Bindings chosen so that no plain key or Ctrl+letter is taken from the remote program.
constexpr DefaultKey kDefaultKeys[] = {
    {kAlt, 'N', u"ID_FILE_NEW"},
    {kAlt, 'O', u"ID_FILE_OPEN"},
    {kAlt, 'P', u"ID_FILE_PROPERTIES"},
    {kAlt, 'R', u"ID_FILE_RECONN"},
    {kCtrl, VK_INSERT, u"ID_EDIT_COPY"},
    {kShift, VK_INSERT, u"ID_EDIT_PASTE"},
    {kCtrlShift, 'C', u"ID_EDIT_COPY"},
    {kCtrlShift, 'V', u"ID_EDIT_PASTE"},
    {kCtrlShift, 'F', u"ID_EDIT_FIND"},
    {kAlt, VK_RETURN, u"ID_VIEW_FULLSCREEN"},
    {kCtrl, VK_TAB, u"ID_VIEW_NEXT_SESSION"},
    {kCtrlShift, VK_TAB, u"ID_VIEW_PREV_SESSION"},
    {kAlt, '1', u"ID_VIEW_SESSION_1"},
    {kAlt, '2', u"ID_VIEW_SESSION_2"},
    {kAlt, '3', u"ID_VIEW_SESSION_3"},
    {kAlt, '4', u"ID_VIEW_SESSION_4"},
    {kAlt, '5', u"ID_VIEW_SESSION_5"},
    {kAlt, '6', u"ID_VIEW_SESSION_6"},
    {kAlt, '7', u"ID_VIEW_SESSION_7"},
    {kAlt, '8', u"ID_VIEW_SESSION_8"},
    {kAlt, '9', u"ID_VIEW_SESSION_9"},
    {kAltShift, '1', u"ID_QUICK_CMD_SET_1"},
    {kAltShift, '2', u"ID_QUICK_CMD_SET_2"},
    {kAltShift, '3', u"ID_QUICK_CMD_SET_3"},
    {kAltShift, '4', u"ID_QUICK_CMD_SET_4"},
    {kAltShift, '5', u"ID_QUICK_CMD_SET_5"},
    {kAltShift, '6', u"ID_QUICK_CMD_SET_6"},
    {kAlt, VK_PRIOR, u"ID_QUICKCMD_PREVSET"},
    {kAlt, VK_NEXT, u"ID_QUICKCMD_NEXTSET"},
    {kShift, VK_PRIOR, u"ID_SCROLL_PAGEUP"},
    {kShift, VK_NEXT, u"ID_SCROLL_PAGEDOWN"},
    {kCtrl, VK_ADD, u"ID_FONT_SIZE_INCREASE"},
    {kCtrl, VK_SUBTRACT, u"ID_FONT_SIZE_DECREASE"},
    {kCtrl, VK_NUMPAD0, u"ID_RESET_FONT_SIZE"},
    {kCtrl | FALT, VK_OEM_6, u"ID_ESCAPE_TO_LOCALSHELL"},
};

// Compares by content and takes the first matching row. An unknown name gives 0, and its binding
// is still added to the table with command 0, so a name in the list must match the command table
// exactly. Identifiers are cut to 16 bits and have to be at most 65535.
unsigned short CommandId(std::u16string_view name) {
  for (const auto& row : CommandTable()) {
    if (name == row.name) return static_cast<unsigned short>(row.id);
  }
  return 0;
}

struct RegisterDefaultTable {
  RegisterDefaultTable() {
    AfxGetDefaultResourceModule().AddAccelerators(kDefaultAcceleratorTableId,
                                                  DefaultAcceleratorEntries());
  }
};
// Nothing reads this object; its constructor is what matters. The bindings are constexpr and
// therefore ready before it runs.
const RegisterDefaultTable g_registerDefaultTable;

}  // namespace

std::vector<ACCEL> DefaultAcceleratorEntries() {
  std::vector<ACCEL> entries;
  for (const auto& key : kDefaultKeys) {
    // The values are given in the field order of ACCEL: flags, key, command.
    entries.push_back({key.flags, key.key, CommandId(key.command)});
  }
  return entries;
}

}  // namespace pelorn
