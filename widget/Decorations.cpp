// Decorations of single dates: QCalendarWidget's text formats and the typed decorations, made
// into the panel's, the provider, and the days' tooltips.
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>

#include "DayToolTips.h"
#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel {

namespace {

std::optional<vcl::TColor> PanelColor(const QColor& color) {
  if (!color.isValid()) return std::nullopt;
  return vcl::ToTColor(color.rgb());
}

Calpnl::TDayDecoration ToPanel(const DayDecoration& d) {
  Calpnl::TDayDecoration p;
  p.Color = PanelColor(d.foreground);
  p.BackColor = PanelColor(d.background);
  p.Bold = d.bold;
  p.Italic = d.italic;
  p.StrikeOut = d.strikeOut;
  p.Mark = d.mark == DayDecoration::Dot     ? Calpnl::TDayMark::dmDot
           : d.mark == DayDecoration::Badge ? Calpnl::TDayMark::dmBadge
                                            : Calpnl::TDayMark::dmNone;
  p.Badge = d.badge.toStdString();
  p.MarkColor = PanelColor(d.markColor).value_or(vcl::clRed);
  p.Hint = d.toolTip.toStdString();
  p.Description = d.description.toStdString();
  p.Selectable = d.selectable;
  return p;
}

// What a text format gives: only the properties it holds replace the decoration's.
DayDecoration WithFormat(DayDecoration d, const QTextCharFormat& f) {
  if (f.hasProperty(QTextFormat::ForegroundBrush)) d.foreground = f.foreground().color();
  if (f.hasProperty(QTextFormat::BackgroundBrush)) d.background = f.background().color();
  if (f.hasProperty(QTextFormat::FontWeight)) d.bold = f.fontWeight() >= QFont::Bold;
  if (f.hasProperty(QTextFormat::FontItalic)) d.italic = f.fontItalic();
  if (f.hasProperty(QTextFormat::FontStrikeOut)) d.strikeOut = f.fontStrikeOut();
  if (f.hasProperty(QTextFormat::TextToolTip)) d.toolTip = f.toolTip();
  return d;
}

// Stores a date's value, or takes it out when it is empty; an invalid date clears them all.
// Returns the dates whose value changed.
template <typename Value>
QList<QDate> Store(QMap<QDate, Value>& map, QDate date, const Value& value, bool empty) {
  if (!date.isValid()) {
    const QList<QDate> dates = map.keys();
    map.clear();
    return dates;
  }
  if (empty)
    map.remove(date);
  else
    map.insert(date, value);
  return {date};
}

}  // namespace

void CalendarPanel::setDateTextFormat(QDate date, const QTextCharFormat& format) {
  if (refusedHere("dateTextFormat")) return;
  for (QDate d : Store(m_formats, date, format, format.properties().isEmpty())) pushDecoration(d);
  emit dateDecorationsChanged();
}

QTextCharFormat CalendarPanel::dateTextFormat(QDate date) const {
  return m_formats.value(date);
}

QMap<QDate, QTextCharFormat> CalendarPanel::dateTextFormat() const {
  return m_formats;
}

void CalendarPanel::setDateDecoration(QDate date, const DayDecoration& decoration) {
  if (refusedHere("dateDecoration")) return;
  for (QDate d : Store(m_decorations, date, decoration, decoration == DayDecoration()))
    pushDecoration(d);
  emit dateDecorationsChanged();
}

DayDecoration CalendarPanel::dateDecoration(QDate date) const {
  return m_decorations.value(date);
}

// The panel holds one decoration a date: the typed one with the text format over it.
void CalendarPanel::pushDecoration(QDate date) {
  if (!vcl::InDateYears(date)) return;
  const auto format = m_formats.constFind(date);
  const auto decoration = m_decorations.constFind(date);
  if (format == m_formats.cend() && decoration == m_decorations.cend()) {
    panel()->ClearDayDecoration(vcl::ToDateTime(date));
    return;
  }
  const DayDecoration typed =
      decoration == m_decorations.cend() ? DayDecoration() : decoration.value();
  panel()->SetDayDecoration(
      vcl::ToDateTime(date),
      ToPanel(format == m_formats.cend() ? typed : WithFormat(typed, *format)));
}

// The provider is asked at once for the month shown; it may delete the widget meanwhile.
void CalendarPanel::setDecorationProvider(DecorationProvider provider) {
  if (refusedHere("decorationProvider")) return;
  const QPointer<CalendarPanel> alive(this);
  if (!provider) {
    panel()->SetDecorationProvider(nullptr);
  } else {
    panel()->SetDecorationProvider(
        [provider =
             std::move(provider)](vcl::TDateTime day) -> std::optional<Calpnl::TDayDecoration> {
          const std::optional<DayDecoration> given = provider(vcl::ToQDate(day));
          if (!given) return std::nullopt;
          return ToPanel(*given);
        });
  }
  if (alive) emit dateDecorationsChanged();
}

void CalendarPanel::refreshDecorations() {
  panel()->RefreshDecorations();
}

void CalendarPanel::refreshDecorations(QDate first, QDate last) {
  panel()->RefreshDecorations(vcl::ToDateTime(first), vcl::ToDateTime(last));
}

void CalendarPanel::setShowDayToolTips(bool value) {
  m_dayToolTips = value;
  if (!value) QToolTip::hideText();
}

// A day's tooltip, or what recurring list holds it; given with the cell's rectangle, so that
// it stays while the mouse moves within the day and changes as it goes to the next.
bool DayToolTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !m_calendar || !m_calendar->showDayToolTips())
    return QObject::eventFilter(watched, event);
  auto* help = static_cast<QHelpEvent*>(event);
  const Calpnl::TCalenPnl& panel = *m_calendar->panel();
  const int index = panel.GetIndexFromPoint(help->pos().x(), help->pos().y());
  if (index < 1 || index > 42 ||
      panel.GetMonthGrid().Cells[index].Kind == calendar::TCellKind::Empty)
    return QObject::eventFilter(watched, event);
  const QString text = QString::fromStdString(panel.GetCellHint(index));
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  const vcl::TRect r = panel.GetRectFromIndex(index);
  QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched),
                     QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
  return true;
}

}  // namespace calpanel
