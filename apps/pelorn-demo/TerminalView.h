#pragma once
// The terminal-like text area of the demo: what quick buttons and keys "send" and what the
// demo reports, drawn in the chosen colour scheme and fixed-pitch font. There is no session
// behind it; sent text is shown as the terminal would echo it.
#include <QPlainTextEdit>
#include <QString>
#include <vector>

#include <pelorn/colour_schemes/TermColors.h>

namespace pelorn::demo {

class TerminalView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TerminalView(QWidget* parent = nullptr);

  // Redraws every line in the scheme's colours.
  void SetScheme(const CTermColors& scheme);
  const CTermColors& Scheme() const { return m_scheme; }
  // A fixed-pitch face and its point size.
  void SetTerminalFont(const QString& face, int pointSize);

  // Text sent to the session, as the prompt line shows it (line breaks start new lines).
  void AppendSent(const QString& text);
  // A line of the demo's own (what it did for a command or button), in bold text colour.
  void AppendNote(const QString& text);
  // The text of every line, for tests.
  QString Transcript() const { return toPlainText(); }
  // The selected text (empty when nothing is selected).
  QString SelectedText() const;
  void ClearScreen();

 private:
  enum class LineKind { Plain, Prompt, Bold, Palette };
  struct Line {
    LineKind kind;
    QString text;
  };
  void AddLine(LineKind kind, const QString& text);
  void Render();
  void RenderLine(const Line& line, bool first);

  CTermColors m_scheme;
  std::vector<Line> m_lines;
};

// A colour value (0x00BBGGRR, red in the lowest byte) as a Qt colour.
QColor ColourFromColorRef(unsigned int colour);

}  // namespace pelorn::demo
