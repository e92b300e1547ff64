/*
 * Keeps the terminal's content as a list of lines with a kind and draws it as coloured text in a
 * read-only widget. AddLine stores a line and draws just that one at the end, while Render clears
 * the document and draws the whole list again, which is how a new scheme reaches old text. m_lines
 * is the source and the document only its picture, so text put into the document any other way is
 * lost at the next Render.
 */
#include "TerminalView.h"

#include <QTextBlock>
#include <QScrollBar>
#include <QTextCursor>

namespace pelorn::demo {
namespace {
// The order matches the scheme's indexes 0 to 15 used in RenderLine; upper case marks the second
// eight.
constexpr const char* kPaletteNames[16] = {"black", "red",    "green", "yellow", "blue",   "magenta",
                                           "cyan",  "white",  "BLACK", "RED",    "GREEN",  "YELLOW",
                                           "BLUE",  "MAGENTA", "CYAN", "WHITE"};
const QString kPrompt = QStringLiteral("demo@pelorn:~$ ");
}  // namespace

// For example, 0x00FF8000 gives red 0, green 128 and blue 255; the top byte is ignored.
QColor ColourFromColorRef(unsigned int colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

TerminalView::TerminalView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // Must follow setReadOnly, which sets interaction flags of its own; the keyboard flag allows
  // selecting without a mouse.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setAccessibleName(QStringLiteral("Terminal"));
  setFocusPolicy(Qt::StrongFocus);
  AddLine(LineKind::Bold, QStringLiteral("Pelorn Demo: a host without sessions. Quick buttons and keys send here."));
  AddLine(LineKind::Palette, QString());
  AddLine(LineKind::Prompt, QStringLiteral("grep -rn \"connection refused\" /var/log/syslog"));
  AddLine(LineKind::Plain, QStringLiteral("sshd[812]: error: connect to 10.0.0.7 port 22: connection refused"));
  Render();
}

void TerminalView::SetScheme(const CTermColors& scheme) {
  m_scheme = scheme;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, ColourFromColorRef(scheme.Background()));
  palette.setColor(QPalette::Text, ColourFromColorRef(scheme.Foreground()));
  // Selected text inverts the scheme's text and background, as a terminal does.
  palette.setColor(QPalette::Highlight, ColourFromColorRef(scheme.Foreground()));
  palette.setColor(QPalette::HighlightedText, ColourFromColorRef(scheme.Background()));
  setPalette(palette);
  // The palette does not recolour text already drawn, because each piece carries its own
  // foreground taken from m_scheme. The redraw must therefore come after m_scheme is set.
  Render();
}

void TerminalView::SetTerminalFont(const QString& face, int pointSize) {
  // QFont does not accept a point size of zero or less, so such a size falls back to 11.
  QFont font(face, pointSize > 0 ? pointSize : 11);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  setFont(font);
  document()->setDefaultFont(font);
}

void TerminalView::AppendSent(const QString& text) {
  QString normal = text;
  // Pairs are replaced first; otherwise "\r\n" would count as two breaks. "ls\r\npwd\r" becomes
  // "ls\npwd\n", splits into "ls", "pwd" and an empty piece, and gives two prompt lines.
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const QStringList lines = normal.split(u'\n');
  // Empty text splits into a single empty piece, which the i > 0 test keeps, so it still shows one
  // empty prompt.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // A final empty piece is the line break (carriage return) that ends the text.
    if (i == lines.size() - 1 && lines[i].isEmpty() && i > 0) break;
    AddLine(LineKind::Prompt, lines[i]);
  }
}

void TerminalView::AppendNote(const QString& text) { AddLine(LineKind::Bold, text); }

QString TerminalView::SelectedText() const {
  QString text = textCursor().selectedText();
  // Qt separates the blocks of a selection with U+2029 rather than a newline.
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

void TerminalView::ClearScreen() {
  m_lines.clear();
  Render();
}

void TerminalView::AddLine(LineKind kind, const QString& text) {
  m_lines.push_back({kind, text});
  // A size of 1 means this line is the first, so it fills the empty block a cleared document
  // already has instead of leaving a blank line above it.
  RenderLine(m_lines.back(), m_lines.size() == 1);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TerminalView::Render() {
  clear();
  for (std::size_t i = 0; i < m_lines.size(); ++i) RenderLine(m_lines[i], i == 0);
}

void TerminalView::RenderLine(const Line& line, bool first) {
  // Read-only mode stops typing, not edits through a cursor, and this one writes at the end
  // wherever the widget's own cursor stands.
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (!first) cursor.insertBlock();
  QTextCharFormat plain;
  plain.setForeground(ColourFromColorRef(m_scheme.Foreground()));
  QTextCharFormat bold = plain;
  bold.setForeground(ColourFromColorRef(m_scheme.ForegroundBold()));
  bold.setFontWeight(QFont::Bold);
  switch (line.kind) {
    case LineKind::Plain:
      cursor.insertText(line.text, plain);
      break;
    case LineKind::Bold:
      cursor.insertText(line.text, bold);
      break;
    case LineKind::Prompt: {
      QTextCharFormat prompt = bold;
      prompt.setForeground(ColourFromColorRef(m_scheme[2]));  // green, as shells colour it
      cursor.insertText(kPrompt, prompt);
      cursor.insertText(line.text, plain);
      break;
    }
    case LineKind::Palette:
      // The scheme's 16 palette colours, each name in its own colour.
      for (int i = 0; i < 16; ++i) {
        QTextCharFormat colour = plain;
        colour.setForeground(ColourFromColorRef(m_scheme[i]));
        if (i >= 8) colour.setFontWeight(QFont::Bold);
        // The newline after index 7 gives two rows of eight names, though the palette is a single
        // entry in m_lines.
        cursor.insertText(QString::fromLatin1(kPaletteNames[i]) + (i == 7 ? QStringLiteral("\n") : QStringLiteral(" ")),
                          colour);
      }
      break;
  }
}

}  // namespace pelorn::demo
