// The demo window's colour schemes and fonts: the scheme list's operations and the choice of
// the terminal's face.
#include "DemoWindow.h"

#include <QInputDialog>

#include <pelorn/colour_schemes/SchemeFileImport.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/QtText.h>

#include "AppearanceBar.h"
#include "TerminalView.h"

namespace pelorn::demo {
using ui::FromQString;
using ui::ToQString;

// --- Colour schemes and fonts -----------------------------------------------------------

void DemoWindow::ChooseScheme(const QString& name) {
  // The last step of each scheme operation here. Those that change the list first give the
  // appearance bar the new list with the name to select, then come here so that the terminal and
  // the status bar follow.
  m_schemeName = name;
  ApplyScheme();
  UpdateStatus();
}

void DemoWindow::ApplyScheme() {
  m_terminal->SetScheme(m_schemes.GetColors(FromQString(m_schemeName)));
}

void DemoWindow::NewScheme() {
  const unsigned index = m_schemes.New();
  // New returns an unsigned index, so failure is the largest 32-bit value rather than a negative
  // number.
  if (index == 0xFFFFFFFFu) {
    ShowStatus(QStringLiteral("No new scheme file could be made"));
    return;
  }
  m_appearance->ShowSchemes(m_schemes, ToQString(m_schemes.GetName(index)));
  ChooseScheme(ToQString(m_schemes.GetName(index)));
}

void DemoWindow::CopyScheme() {
  const int from = m_schemes.Find(FromQString(m_schemeName));
  // A current name that is no longer in the list gives -1 without calling Copy, so both failures
  // share one message.
  const int index = from >= 0 ? m_schemes.Copy(static_cast<unsigned>(from)) : -1;
  if (index < 0) {
    ShowStatus(QStringLiteral("The scheme could not be copied"));
    return;
  }
  const QString name = ToQString(m_schemes.GetName(static_cast<unsigned>(index)));
  m_appearance->ShowSchemes(m_schemes, name);
  ChooseScheme(name);
}

void DemoWindow::RenameScheme() {
  const int index = m_schemes.Find(FromQString(m_schemeName));
  if (index < 0) return;
  bool ok = false;
  const QString name = QInputDialog::getText(this, QStringLiteral("Rename Scheme"), QStringLiteral("&New name:"),
                                             QLineEdit::Normal, m_schemeName, &ok)
                           .trimmed();
  // Cancelling, a name of blanks only (trimmed to nothing) and an unchanged name all leave the
  // scheme alone without a message.
  if (!ok || name.isEmpty() || name == m_schemeName) return;
  // When Rename refuses, the method returns before the bar or m_schemeName is touched, so the old
  // name stays selected.
  if (!m_schemes.Rename(static_cast<unsigned>(index), FromQString(name))) {
    ui::PromptMessageBox(&m_frame, u"The scheme cannot be renamed to \"" + FromQString(name) +
                                       u"\": the name is taken or cannot be a file name.",
                         MB_ICONWARNING);
    return;
  }
  m_appearance->ShowSchemes(m_schemes, name);
  ChooseScheme(name);
}

void DemoWindow::DeleteScheme() {
  const int index = m_schemes.Find(FromQString(m_schemeName));
  if (index < 0) return;
  if (ui::PromptMessageBox(&m_frame, u"Delete the colour scheme \"" + FromQString(m_schemeName) + u"\" and its file?",
                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
    return;
  if (!m_schemes.Delete(static_cast<unsigned>(index))) ShowStatus(QStringLiteral("The scheme file could not be removed"));
  const QString next = m_schemes.GetCount() ? ToQString(m_schemes.GetName(0)) : QString();
  m_appearance->ShowSchemes(m_schemes, next);
  ChooseScheme(next);
}

void DemoWindow::ImportSchemes() {
  std::u16string name;
  // The import fills in the name to select. A result of zero or less keeps the current scheme.
  if (pelorn::ImportSchemeFilesWithDialog(&m_frame, m_schemes, name) > 0) {
    m_appearance->ShowSchemes(m_schemes, ToQString(name));
    ChooseScheme(ToQString(name));
  }
}

void DemoWindow::ChooseInitialFont() {
  m_fonts.Enumerate(1);  // every character set
  m_fonts.SortByName();
  // The starting choice is the first face by name, or "Monospace" when the enumeration found none.
  // The loop below may replace it.
  QString face = m_fonts.GetSize() ? ToQString(m_fonts[0].m_strName) : QStringLiteral("Monospace");
  // The order of this list is the order of preference. With only Liberation Mono and Noto Sans
  // Mono installed, the first pass finds nothing, the second sets Liberation Mono and the loop
  // ends.
  for (const char* preferred : {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"}) {
    bool found = false;
    for (const CFixedFontInfo* info : m_fonts) found = found || ToQString(info->m_strName) == QLatin1String(preferred);
    if (found) {
      face = QString::fromLatin1(preferred);
      break;
    }
  }
  m_appearance->ShowFonts(m_fonts, face, 11);
  // The terminal takes the face and size the bar reports after being filled, so the two agree. The
  // face chosen above is used only when the bar reports none.
  m_terminal->SetTerminalFont(m_appearance->CurrentFace().isEmpty() ? face : m_appearance->CurrentFace(),
                              m_appearance->CurrentPointSize());
}

}  // namespace pelorn::demo
