/*
 * Fills three combo boxes from a scheme list and a font array and passes the user's choices to the
 * owner's handlers. The Show methods fill the boxes with m_filling set, so they call no handler
 * and the caller applies the shown values itself. The size list depends on the face: FillSizes
 * rebuilds it when the faces are listed and when another face is chosen.
 */
#include "AppearanceBar.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <cstdlib>

#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/shared_ui/FixedFontInfoArray.h>

namespace pelorn::demo {

AppearanceBar::AppearanceBar(QWidget* parent, Handlers handlers)
    : QToolBar(pelorn::ui::Translated(u"Appearance"), parent), m_handlers(std::move(handlers)) {
  setObjectName(QStringLiteral("appearanceBar"));
  setMovable(false);
  auto labelFor = [this](const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    label->setBuddy(buddy);
    label->setContentsMargins(6, 0, 4, 0);
    addWidget(label);
    addWidget(buddy);
    m_labels.push_back(label);
  };
  m_scheme = new QComboBox(this);
  m_scheme->setAccessibleName(pelorn::ui::Translated(u"Colour scheme"));
  m_scheme->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_face = new QComboBox(this);
  m_face->setAccessibleName(pelorn::ui::Translated(u"Font"));
  m_face->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_size = new QComboBox(this);
  m_size->setAccessibleName(pelorn::ui::Translated(u"Font size"));
  labelFor(pelorn::ui::Translated(u"Colour scheme:"), m_scheme);
  labelFor(pelorn::ui::Translated(u"Typeface:"), m_face);
  labelFor(pelorn::ui::Translated(u"Size:"), m_size);

  connect(m_scheme, &QComboBox::currentTextChanged, this, [this](const QString& name) {
    if (!m_filling && m_handlers.scheme && !name.isEmpty()) m_handlers.scheme(name);
  });
  connect(m_face, &QComboBox::currentIndexChanged, this, [this] {
    if (m_filling) return;
    // The current size is read before FillSizes clears the list, so the new face gets the size
    // nearest the old one. The rebuild is muted, which leaves one font call per face change.
    FillSizes(CurrentPointSize());
    if (m_handlers.font) m_handlers.font(CurrentFace(), CurrentPointSize());
  });
  connect(m_size, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_filling && m_handlers.font) m_handlers.font(CurrentFace(), CurrentPointSize());
  });
}

void AppearanceBar::ShowSchemes(const CTermColorList& list, const QString& current) {
  m_filling = true;
  m_scheme->clear();
  for (unsigned i = 0; i < list.GetCount(); ++i) m_scheme->addItem(ui::ToQString(list.GetName(i)));
  const int at = m_scheme->findText(current);
  m_scheme->setCurrentIndex(at >= 0 ? at : 0);
  m_filling = false;
}

void AppearanceBar::ShowFonts(const CFixedFontInfoArray& fonts, const QString& face, int pointSize) {
  // Only the address is kept, for later face changes, so the array must outlive that use and keep
  // its order: a row of m_face is an index into it.
  m_fonts = &fonts;
  m_filling = true;
  m_face->clear();
  for (const CFixedFontInfo* info : fonts) m_face->addItem(ui::ToQString(info->m_strName));
  const int at = m_face->findText(face);
  m_face->setCurrentIndex(at >= 0 ? at : 0);
  FillSizes(pointSize);
  m_filling = false;
}

void AppearanceBar::FillSizes(int wanted) {
  // ShowFonts calls this with the flag already set; putting back the old value instead of false
  // keeps the caller muted.
  const bool filling = m_filling;
  m_filling = true;
  m_size->clear();
  const int face = m_face->currentIndex();
  if (m_fonts && face >= 0 && face < m_fonts->GetSize()) {
    const CFixedFontInfo& info = (*m_fonts)[face];
    int best = -1;
    // A size of 0 ends the face's list.
    for (int i = 0; info.m_nSizes[i] != 0; ++i) {
      m_size->addItem(QString::number(info.m_nSizes[i]), info.m_nSizes[i]);
      // Only a strictly nearer size wins, so a tie keeps the earlier one: with 10 then 12 listed
      // and 11 wanted, 10 stays.
      if (best < 0 || std::abs(info.m_nSizes[i] - wanted) < std::abs(m_size->itemData(best).toInt() - wanted))
        best = i;
    }
    if (best >= 0) m_size->setCurrentIndex(best);
  }
  m_filling = filling;
}

QString AppearanceBar::CurrentScheme() const { return m_scheme->currentText(); }
QString AppearanceBar::CurrentFace() const { return m_face->currentText(); }
int AppearanceBar::CurrentPointSize() const {
  // With no size selected, as before the first ShowFonts, 11 is the answer.
  return m_size->currentIndex() >= 0 ? m_size->currentData().toInt() : 11;
}

}  // namespace pelorn::demo
