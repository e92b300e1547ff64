#include <pelorn/quick_commands/CustomButton.h>

#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/PngImage.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>
#include <pelorn/quick_commands/QuickCommandEdit.h>

namespace {
constexpr int kImageSize = 20;  // at 96 dpi
}  // namespace

CCustomButton::CCustomButton() = default;
CCustomButton::~CCustomButton() = default;

void CCustomButton::SetDefaultImage(int kind) { Show(pelorn::QuickButtonImageIndex(kind, 0)); }

void CCustomButton::SetCustomImage(int icon) {
  Show(icon >= 1 && icon <= 9 ? pelorn::QuickButtonImageIndex(-1, icon) : 0);
}

void CCustomButton::Show(int image) {
  // The strip is drawn once, at the display's scale, when the first image is shown.
  if (!m_images.IsCreated()) ZrLoadPngImage(m_images, IDB_QUICK_BUTTON_ICONS, GetAppScaleSize(kImageSize));
  m_nImage = image;
  SetImage(m_images, image);
}
