#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FrameworkStrings.h>

namespace {
using namespace pelorn::ui;
const pelorn::DefaultStrings kStrings{
    {IDS_PARSE_INT, u"Please enter an integer."},
    {IDS_PARSE_UINT, u"Please enter a positive integer."},
    {IDS_MAX_CHARS, u"Enter no more than %d characters."},
    {IDS_INT_RANGE, u"Enter an integer between %d and %d."},
    {IDS_ENTER_UINT, u"Please enter an unsigned integer."},
    {IDS_INVALID_RANGE, u"The value %d is out of range. Please enter an integer between %d and %d."},
    {IDS_INVALID_FILENAME,
     u"The file name is not valid. A file name cannot be empty or contain any of these "
     u"characters:\n\\ / : * ? \" < > |"},
    {IDS_BROWSE_FOLDER, u"Choose a Folder"},
    {IDS_ALL_FILES, u"All Files"},
    {IDS_HELP_BUTTON, u"&Help"},
    {IDS_OK_BUTTON, u"OK"},
    {IDS_CANCEL_BUTTON, u"Cancel"},
    {IDS_APPLY_BUTTON, u"&Apply"},
    {IDS_BROWSE_FOR, u"Browse for the %s"},
    {IDS_GRID_NAME_COLUMN, u"Name"},
    {IDS_GRID_VALUE_COLUMN, u"Value"},
    {IDS_OPEN_FILE, u"Open File"},
    {IDS_SAVE_FILE, u"Save File"},
};
}  // namespace
