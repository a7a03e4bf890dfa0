// TBitBtn's window: a QPushButton showing the glyph.
#include <QHash>
#include <vector>

#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/qt/Bitmap.h"
#include "calpanel/vcl/qt/CrispIcon.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/PictureButton.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

// The glyph as the button shows it, its face clear and mirrored when asked. Each button loads
// its own copy of a glyph; those of the same pixels share one shown picture, and so the
// pictures their buttons draw.
QImage ShownGlyph(const QImage& glyph, bool mirrored) {
  struct TShown {
    QImage Glyph;
    bool Mirrored;
    QImage Shown;
  };
  static std::vector<TShown> made;  // a few glyphs: the month arrows of each direction
  for (const TShown& entry : made)
    if (entry.Mirrored == mirrored && entry.Glyph == glyph) return entry.Shown;
  QImage shown = TransparentGlyph(glyph);
  if (mirrored) shown = shown.mirrored(true, false);
  if (made.size() == 16) made.erase(made.begin());
  made.push_back({glyph, mirrored, shown});
  return shown;
}

class TButtonBridge : public TWidgetBridge {
 public:
  TButtonBridge(TBitBtn& button, TPictureButton* widget)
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
      const QImage shown = ShownGlyph(glyph, mirrored);
      FButton.setIcon(color ? CrispIcon(shown, *color, FButton) : CrispIcon(shown));
      FButton.SetIconContentKey(
          qHashMulti(0, shown.cacheKey(), color.has_value(), color.value_or(TColor())));
      FButton.setIconSize(glyph.size());
    }
    FGlyphKey = glyph.isNull() ? 0 : glyph.cacheKey();
    FMirrored = mirrored;
    FGlyphColor = color;
  }

 private:
  TPictureButton& FButton;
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
  return std::make_unique<TButtonBridge>(button, new TPictureButton());
}

}  // namespace vcl
