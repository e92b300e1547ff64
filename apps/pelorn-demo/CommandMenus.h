#pragma once
// The window's menus built from the command table: every host command under the menu of its
// category (the part of its display name before ": "), with mnemonics, and a place to find
// each command's action again when the key map gives it shortcuts.
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace pelorn::demo {

// A display name split into its category and its title: "File: New Session" is "File" and
// "New Session"; a name without a category has an empty one.
struct CommandTitle {
  QString category;
  QString title;
};
CommandTitle SplitCommandDisplayName(const QString& displayName);

// The texts with a mnemonic each ("&" before a letter no earlier text of the list took, the
// first letter of a word preferred); a text that already has one keeps it. "&" in a text is
// doubled first when it is no mnemonic. Letters in `reserved` (lower case) are never chosen:
// for a menu bar, the window's Alt+letter keys, which a mnemonic on the same letter would make
// ambiguous (neither would work). A text left without a free letter gets no mnemonic.
QStringList WithMnemonics(const QStringList& texts, const QSet<QChar>& reserved = {});

// One command of the table as the menus show it.
struct MenuCommand {
  unsigned id = 0;
  QString identifierName;  // ID_...
  CommandTitle title;
};
// Every row of the command table with its display name from the resource module, in table
// order; rows without a display name show their identifier name.
std::vector<MenuCommand> MenuCommandsFromTable();

// The categories that get a top-level menu of their own, in menu-bar order; the others go
// into submenus of a "Commands" menu.
QStringList TopLevelCategories();

// The actions made for the commands, by command identifier.
using CommandActions = std::map<unsigned, QAction*>;

}  // namespace pelorn::demo
