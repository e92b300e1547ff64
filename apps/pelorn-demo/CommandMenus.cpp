#include "CommandMenus.h"

#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/CommandTable.h>
#include <pelorn/platform/ui/QtText.h>

namespace pelorn::demo {

CommandTitle SplitCommandDisplayName(const QString& displayName) {
  const qsizetype colon = displayName.indexOf(QStringLiteral(": "));
  // A name that begins with ": " has no category either and stays whole as the title.
  if (colon <= 0) return {QString(), displayName.trimmed()};
  return {displayName.left(colon).trimmed(), displayName.mid(colon + 2).trimmed()};
}

namespace {
// The letter after the text's mnemonic "&", or a null character when it has none ("&&" is a
// plain "&", and "& " no mnemonic).
QChar MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    if (text[i + 1].isLetterOrNumber()) return text[i + 1].toLower();
  }
  return QChar();
}
}  // namespace

QStringList WithMnemonics(const QStringList& texts, const QSet<QChar>& reserved) {
  QSet<QChar> taken = reserved;
  // Mnemonics already present are taken first, so no later text takes their letter.
  for (const QString& text : texts) {
    if (const QChar mnemonic = MnemonicOf(text); !mnemonic.isNull()) taken.insert(mnemonic);
  }
  QStringList out;
  for (const QString& text : texts) {
    if (!MnemonicOf(text).isNull()) {
      out << text;
      continue;
    }
    QString escaped = text;
    // Doubling comes before the mnemonic is inserted, or the new "&" would be doubled too.
    escaped.replace(u'&', QStringLiteral("&&"));
    // Word starts first, then any letter or digit.
    qsizetype chosen = -1;
    // For "Copy", "Clear", "Close" the result is "&Copy", "C&lear", "Cl&ose": the first takes c at
    // a word start, the others find it taken and fall to the second pass, where l and then o are
    // free.
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
      for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (!c.isLetterOrNumber() || taken.contains(c.toLower())) continue;
        const bool wordStart = i == 0 || !escaped[i - 1].isLetterOrNumber();
        if (pass == 0 && !wordStart) continue;
        chosen = i;
        break;
      }
    }
    if (chosen >= 0) {
      taken.insert(escaped[chosen].toLower());
      escaped.insert(chosen, u'&');
    }
    out << escaped;
  }
  return out;
}

std::vector<MenuCommand> MenuCommandsFromTable() {
  std::vector<MenuCommand> commands;
  const auto& table = pelorn::CommandTable();
  commands.reserve(table.size());
  for (std::size_t row = 0; row < table.size(); ++row) {
    MenuCommand command;
    command.id = table[row].id;
    command.identifierName = ui::ToQString(table[row].name);
    // The display name is looked up by row index, not by the command identifier.
    QString display = ui::ToQString(pelorn::CommandDisplayName(static_cast<int>(row)));
    if (display.isEmpty()) display = command.identifierName;
    command.title = SplitCommandDisplayName(display);
    commands.push_back(std::move(command));
  }
  return commands;
}

QStringList TopLevelCategories() {
  // In the installed language, as the command names that carry them.
  return {ui::Translated(u"File"), ui::Translated(u"Edit"), ui::Translated(u"View"), ui::Translated(u"Tools")};
}

}  // namespace pelorn::demo
