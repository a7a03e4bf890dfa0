// TLabel's backend: a QLabel on the parent's window, kept in step with the label.
#include <QLabel>
#include <QPointer>

#include "calpanel/vcl/StdCtrls.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/HostWidget.h"

namespace vcl {

class TLabelImpl {
 public:
  QPointer<QLabel> Widget;
};

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner), FImpl(std::make_unique<TLabelImpl>()) {
  SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel() {
  delete FImpl->Widget.data();
}

void TLabel::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

void TLabel::Changed() {
  TWinControl* parent = GetParent();
  QPointer<QLabel>& label = FImpl->Widget;
  if (!parent || !parent->HandleAllocated()) {
    delete label.data();
    return;
  }
  if (!label) {
    label = new QLabel(HostWidgetOf(*parent));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
  } else if (label->parentWidget() != HostWidgetOf(*parent)) {
    label->setParent(HostWidgetOf(*parent));
  }
  label->setText(QString::fromStdString(FCaption));
  label->setFont(ToQFont(GetFont()));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ResolveColor(GetFont().GetColor(), palette));
  label->setPalette(palette);
  label->setEnabled(GetEnabled());
  label->setToolTip(EffectiveShowHint() ? QString::fromStdString(GetHint()) : QString());
  const QSize text = label->sizeHint();
  label->setGeometry(
      QRect(HostPosition(GetLeft(), GetTop()),
            QSize(std::max(GetWidth(), text.width()), std::max(GetHeight(), text.height()))));
  label->setVisible(GetVisible());
}

}  // namespace vcl
