/*
 * Holds the default key bindings as a compile-time array and registers them with the default
 * resource module during static initialisation. Command names become identifiers while compiling,
 * so no name is looked up at run time. The registering object's constructor calls
 * DefaultAcceleratorEntries, which copies the array in order into ACCEL records; other callers of
 * that function get the same entries.
 */
#include <pelorn/keymap/DefaultAcceleratorTable.h>

#include <string_view>

#include <pelorn/keymap/CommandTable.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/VirtualKeys.h>

#include "CommandRows.h"

namespace pelorn {
namespace {

// The same base flags that ParseKeyText gives, so a binding here and one read from key text carry
// equal fVirt values for the same combination.
constexpr unsigned char kKey = FVIRTKEY | FNOINVERT;
constexpr unsigned char kCtrl = kKey | FCONTROL;
constexpr unsigned char kAlt = kKey | FALT;
constexpr unsigned char kShift = kKey | FSHIFT;
constexpr unsigned char kCtrlShift = kCtrl | FSHIFT;
constexpr unsigned char kAltShift = kAlt | FSHIFT;

// The identifier of command `name`, looked up when the library is compiled (this table is
// made in every program at load time): a name the command table lacks does not compile.
consteval unsigned short CommandId(std::u16string_view name) {
  // The first row with the name wins. Its identifier is narrowed to the 16 bits of an
  // accelerator's command; 57602, for example, still fits.
  for (const auto& row : kCommandRows)
    if (name == row.name) return static_cast<unsigned short>(row.id);
  // Reaching a throw makes a consteval call ill-formed, so a misspelt name stops the build;
  // nothing is thrown at run time.
  throw "not a command of the command table";
}

struct DefaultKey {
  unsigned char flags;
  unsigned short key;
  unsigned short command;
};

// Bindings chosen so that no plain key or Ctrl+letter is taken from the remote program.
constexpr DefaultKey kDefaultKeys[] = {
    {kAlt, 'N', CommandId(u"ID_FILE_NEW")},
    {kAlt, 'O', CommandId(u"ID_FILE_OPEN")},
    {kAlt, 'P', CommandId(u"ID_FILE_PROPERTIES")},
    {kAlt, 'R', CommandId(u"ID_FILE_RECONN")},
    {kCtrl, VK_INSERT, CommandId(u"ID_EDIT_COPY")},
    {kShift, VK_INSERT, CommandId(u"ID_EDIT_PASTE")},
    {kCtrlShift, 'C', CommandId(u"ID_EDIT_COPY")},
    {kCtrlShift, 'V', CommandId(u"ID_EDIT_PASTE")},
    {kCtrlShift, 'F', CommandId(u"ID_EDIT_FIND")},
    {kAlt, VK_RETURN, CommandId(u"ID_VIEW_FULLSCREEN")},
    {kCtrl, VK_TAB, CommandId(u"ID_VIEW_NEXT_SESSION")},
    {kCtrlShift, VK_TAB, CommandId(u"ID_VIEW_PREV_SESSION")},
    {kAlt, '1', CommandId(u"ID_VIEW_SESSION_1")},
    {kAlt, '2', CommandId(u"ID_VIEW_SESSION_2")},
    {kAlt, '3', CommandId(u"ID_VIEW_SESSION_3")},
    {kAlt, '4', CommandId(u"ID_VIEW_SESSION_4")},
    {kAlt, '5', CommandId(u"ID_VIEW_SESSION_5")},
    {kAlt, '6', CommandId(u"ID_VIEW_SESSION_6")},
    {kAlt, '7', CommandId(u"ID_VIEW_SESSION_7")},
    {kAlt, '8', CommandId(u"ID_VIEW_SESSION_8")},
    {kAlt, '9', CommandId(u"ID_VIEW_SESSION_9")},
    {kAltShift, '1', CommandId(u"ID_QUICK_CMD_SET_1")},
    {kAltShift, '2', CommandId(u"ID_QUICK_CMD_SET_2")},
    {kAltShift, '3', CommandId(u"ID_QUICK_CMD_SET_3")},
    {kAltShift, '4', CommandId(u"ID_QUICK_CMD_SET_4")},
    {kAltShift, '5', CommandId(u"ID_QUICK_CMD_SET_5")},
    {kAltShift, '6', CommandId(u"ID_QUICK_CMD_SET_6")},
    {kAlt, VK_PRIOR, CommandId(u"ID_QUICKCMD_PREVSET")},
    {kAlt, VK_NEXT, CommandId(u"ID_QUICKCMD_NEXTSET")},
    {kShift, VK_PRIOR, CommandId(u"ID_SCROLL_PAGEUP")},
    {kShift, VK_NEXT, CommandId(u"ID_SCROLL_PAGEDOWN")},
    {kCtrl, VK_ADD, CommandId(u"ID_FONT_SIZE_INCREASE")},
    {kCtrl, VK_SUBTRACT, CommandId(u"ID_FONT_SIZE_DECREASE")},
    {kCtrl, VK_NUMPAD0, CommandId(u"ID_RESET_FONT_SIZE")},
    {kCtrl | FALT, VK_OEM_6, CommandId(u"ID_ESCAPE_TO_LOCALSHELL")},
};

struct RegisterDefaultTable {
  RegisterDefaultTable() {
    AfxGetDefaultResourceModule().AddAccelerators(kDefaultAcceleratorTableId,
                                                  DefaultAcceleratorEntries());
  }
};
// Exists for its constructor's side effect. kDefaultKeys is constexpr and so has its values before
// this constructor runs, whatever the order of dynamic initialisation.
const RegisterDefaultTable g_registerDefaultTable;

}  // namespace

// Each call builds a new vector, so a caller may change the result without touching the defaults.
std::vector<ACCEL> DefaultAcceleratorEntries() {
  std::vector<ACCEL> entries;
  for (const auto& key : kDefaultKeys) {
    entries.push_back({key.flags, key.key, key.command});
  }
  return entries;
}

}  // namespace pelorn
