// The widget as a Qt citizen: the panel paints in the widget's palette (its disabled colours
// too), follows the widget's font once a program or a style sheet sets one, takes its names from
// the widget's locale, and is one Tab stop, its month buttons reached by the mouse and the Page
// keys.
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLayout>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/WindowLocale.h"

namespace calpanel {

namespace {

// Whether a program or a style sheet chose the font: the widget or one of its parents set it
// (it then has attributes of its own), or the application's is not the desktop's.
bool ChosenFont(const QWidget& widget) {
  return widget.font().resolveMask() != 0 ||
         QApplication::font() != QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

// The Qt font as the panel's; its colour and character set stay as they are in result.
void FollowQFont(const QFont& font, vcl::TFont& result) {
  result.SetName(QFontInfo(font).family().toStdString());
  result.SetHeight(-QFontInfo(font).pixelSize());
  vcl::TFontStyles style;
  if (font.bold()) style.Include(vcl::fsBold);
  if (font.italic()) style.Include(vcl::fsItalic);
  if (font.underline()) style.Include(vcl::fsUnderline);
  if (font.strikeOut()) style.Include(vcl::fsStrikeOut);
  result.SetStyle(style);
}

}  // namespace

void CalendarPanel::followAppearance() {
  panel()->SetColorSource(Calpnl::TColorSource::System);
  panel()->SetLocaleSource(Calpnl::TLocaleSource::Window);
  panel()->SetRightToLeft(isRightToLeft());
  for (Calpnl::TCalButton* button : {panel()->GetPrevMonthButton(), panel()->GetNextMonthButton()})
    if (QWidget* window = vcl::HostWidgetOf(*button)) window->setFocusPolicy(Qt::NoFocus);
  followFont();
  followPalette();
}

// The panel paints in the widget's palette. A style sheet sets the palette of each widget its
// rules name, not of their children, so a rule for the calendar by its class or name would not
// reach the panel's window by inheritance alone.
void CalendarPanel::followPalette() {
  if (QWidget* window = host(); window && window->palette() != palette())
    window->setPalette(palette());
  panel()->Refresh();
}

// A chosen font becomes the panel's. Once the program takes it back, the panel has its own
// default face and size again; a font given to the panel itself stays until one is chosen.
void CalendarPanel::followFont() {
  vcl::TFont& font = panel()->GetFont();
  vcl::TFont shown;
  shown.Assign(font);
  const bool chosen = ChosenFont(*this);
  if (!chosen && !m_followsFont) return;
  m_followsFont = chosen;
  if (chosen) {
    FollowQFont(this->font(), shown);
  } else {
    const vcl::TFont standard;
    shown.SetName(standard.GetName());
    shown.SetHeight(standard.GetHeight());
    shown.SetStyle(standard.GetStyle());
  }
  if (!(shown == font)) font.Assign(shown);  // one change: the panel repaints once
  readableSizeChanged();
}

CalendarPanel::DayNameFormat CalendarPanel::dayNameFormat() const {
  return static_cast<DayNameFormat>(panel()->GetDayNameFormat());
}

void CalendarPanel::setDayNameFormat(DayNameFormat value) {
  if (refusedHere("dayNameFormat")) return;
  if (value < LeadingChars || value > LongNames) {
    qWarning("calpanel::CalendarPanel: dayNameFormat %d is none of the four formats; kept",
             static_cast<int>(value));
    return;
  }
  if (value == dayNameFormat()) return;
  panel()->SetDayNameFormat(static_cast<Calpnl::TDayNameFormat>(value));
  readableSizeChanged();
  emit dayNameFormatChanged(value);
}

void CalendarPanel::readableSizeChanged() {
  updateGeometry();
  const QWidget* parent = parentWidget();
  if (parent && parent->layout() && parent->layout()->indexOf(this) >= 0) return;
  // A window not yet sized gets its size hint when shown.
  if (isWindow() && !testAttribute(Qt::WA_Resized)) return;
  resize(size().expandedTo(minimumSizeHint()));
}

void CalendarPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
      followFont();
      break;
    case QEvent::EnabledChange:
      panel()->SetEnabled(isEnabled());
      panel()->Refresh();
      break;
    case QEvent::LayoutDirectionChange:
      panel()->SetRightToLeft(isRightToLeft());
      break;
    case QEvent::LocaleChange:
      vcl::ForgetLocaleNames();
      panel()->LocaleChanged();
      readableSizeChanged();  // the names' widths change the smallest readable size
      break;
    case QEvent::PaletteChange:
      followPalette();
      break;
    case QEvent::StyleChange:
      panel()->Refresh();
      break;
    default:
      break;
  }
}

}  // namespace calpanel
