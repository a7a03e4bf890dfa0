// TBitBtn's window: a QPushButton showing the glyph.
#include <QPushButton>

#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/qt/Bitmap.h"
#include "calpanel/vcl/qt/CrispIcon.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

class TButtonBridge : public TWidgetBridge {
 public:
  TButtonBridge(TBitBtn& button, QPushButton* widget)
      : TWidgetBridge(button, widget), FButton(*widget) {
    // A click does not take the key focus from the control that has it.
    widget->setFocusPolicy(Qt::TabFocus);
    // It is no dialog's default button, whose Return it would take from the dialog.
    widget->setAutoDefault(false);
    // The button fills its own rectangle with the face colour, as a child window does, so
    // drawing it pressed or released does not repaint the control beneath it.
    widget->setAutoFillBackground(true);
    QObject::connect(widget, &QPushButton::clicked, [&button] { button.Click(); });
  }
  void FollowControl() override {
    // Screen readers name the button by its hint, whether or not hints are shown; they are
    // told of a new name only.
    const QString name = QString::fromStdString(FControl.GetHint());
    if (name != FButton.accessibleName()) FButton.setAccessibleName(name);
    // In a right-to-left window the glyph is mirrored, as Qt mirrors its arrows.
    auto& button = static_cast<TBitBtn&>(FControl);
    const QImage& glyph = QImageOf(button.GetGlyph());
    const bool mirrored = FButton.isRightToLeft();
    const std::optional<TColor>& color = button.GetGlyphColor();
    if (glyph.isNull()) {
      FButton.setIcon(QIcon());
    } else if (glyph.cacheKey() != FGlyphKey || mirrored != FMirrored || color != FGlyphColor) {
      QImage shown = TransparentGlyph(glyph);
      if (mirrored) shown = shown.mirrored(true, false);
      FButton.setIcon(color ? CrispIcon(shown, *color, FButton) : CrispIcon(shown));
      FButton.setIconSize(glyph.size());
    }
    FGlyphKey = glyph.isNull() ? 0 : glyph.cacheKey();
    FMirrored = mirrored;
    FGlyphColor = color;
  }

 private:
  QPushButton& FButton;
  qint64 FGlyphKey = 0;
  bool FMirrored = false;
  std::optional<TColor> FGlyphColor;
};

}  // namespace

std::unique_ptr<THostBridge> TQtPlatform::MakeButtonWindow(TBitBtn& button) {
  // On a window that draws its buttons itself (a Qt Quick item) the button is no widget.
  TWinControl* parent = button.GetParent();
  if (auto* hosting = parent && parent->HandleAllocated()
                          ? dynamic_cast<TButtonHosting*>(&parent->Window())
                          : nullptr)
    return hosting->MakeButtonWindow(button);
  RequireApplication();
  return std::make_unique<TButtonBridge>(button, new QPushButton());
}

}  // namespace vcl
