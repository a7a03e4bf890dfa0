// What shows a label: a QLabel on the parent's window, kept in step with the label.
#include <QLabel>
#include <QPointer>

#include "calpanel/vcl/StdCtrls.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

// Follow makes the QLabel on its first call, and again if Qt has deleted it meanwhile, then copies
// the label's whole state to it each time.
class TQtLabel : public TLabelHost {
 public:
  explicit TQtLabel(TLabel& label) : FLabel(label) {}
  // A parent widget deletes its children, so the QLabel may be gone already; the QPointer is then
  // null and the delete does nothing.
  ~TQtLabel() override { delete FWidget.data(); }

  void Follow(THostBridge& parentWindow) override {
    const auto* bridge = dynamic_cast<TWidgetBridge*>(&parentWindow);
    QWidget* parent = bridge ? bridge->Widget() : nullptr;
    if (!FWidget) {
      FWidget = new QLabel(parent);
      FWidget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // Left to itself, QLabel would render a caption that looks like markup as rich text.
      FWidget->setTextFormat(Qt::PlainText);
    } else if (FWidget->parentWidget() != parent) {
      FWidget->setParent(parent);
    }
    const TLabel& l = FLabel;
    QLabel& label = *FWidget;
    label.setText(QString::fromStdString(l.GetCaption()));
    label.setFont(ToQFont(l.GetFont()));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ResolveColor(l.GetFont().GetColor(), palette));
    label.setPalette(palette);
    label.setEnabled(l.GetEnabled());
    label.setToolTip(l.EffectiveShowHint() ? QString::fromStdString(l.GetHint()) : QString());
    // Measured only after text and font are set, since both decide the hint. The larger extent
    // wins: a width of 40 with text 55 wide gives 55, a width of 80 stays 80.
    const QSize text = label.sizeHint();
    label.setGeometry(
        QRect(HostPosition(l.GetLeft(), l.GetTop()),
              QSize(std::max(l.GetWidth(), text.width()), std::max(l.GetHeight(), text.height()))));
    // Comes after setParent, which hides the widget.
    label.setVisible(l.GetVisible());
  }

 private:
  TLabel& FLabel;
  QPointer<QLabel> FWidget;
};

}  // namespace

std::unique_ptr<TLabelHost> TQtPlatform::MakeLabelHost(TLabel& label) {
  return std::make_unique<TQtLabel>(label);
}

}  // namespace vcl
