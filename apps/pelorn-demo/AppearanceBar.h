#pragma once
// The tool bar of the terminal's look: the colour scheme chooser (the scheme list's names)
// and the fixed-pitch font chooser (the faces of the font enumeration with their sizes).
#include <QToolBar>
#include <functional>
#include <vector>

class CFixedFontInfoArray;
class CTermColorList;
class QComboBox;
class QLabel;

namespace pelorn::demo {

class AppearanceBar : public QToolBar {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(const QString& scheme)> scheme;
    std::function<void(const QString& face, int pointSize)> font;
  };
  AppearanceBar(QWidget* parent, Handlers handlers);

  // Lists the schemes and selects `current` (the first when it is not listed).
  void ShowSchemes(const CTermColorList& list, const QString& current);
  // Lists the faces and selects `face` at `pointSize` (the nearest size it has).
  void ShowFonts(const CFixedFontInfoArray& fonts, const QString& face, int pointSize);

  QString CurrentScheme() const;
  QString CurrentFace() const;
  int CurrentPointSize() const;
  QComboBox* SchemeBox() const { return m_scheme; }
  QComboBox* FaceBox() const { return m_face; }
  QComboBox* SizeBox() const { return m_size; }
  // The choosers' labels, their texts without mnemonics: the window gives them theirs with the
  // menu bar's, since the keys are the window's.
  const std::vector<QLabel*>& Labels() const { return m_labels; }

 private:
  void FillSizes(int wanted);

  Handlers m_handlers;
  QComboBox* m_scheme;
  QComboBox* m_face;
  QComboBox* m_size;
  std::vector<QLabel*> m_labels;
  const CFixedFontInfoArray* m_fonts = nullptr;
  bool m_filling = false;
};

}  // namespace pelorn::demo
