// Decorations of single dates from QML: an object of named values made into the panel's
// decoration, and back.
#include <QColor>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QPointer>
#include <optional>

#include "CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel::quick {

namespace {

// Reads one value of the object into the decoration; false when it is of the wrong kind.
bool ReadColour(const QVariant& value, std::optional<vcl::TColor>& to) {
  // A QVariant also converts text such as "red" to a colour; whatever it cannot convert gives an
  // invalid QColor and is refused.
  const QColor colour = value.value<QColor>();
  if (!colour.isValid()) return false;
  // rgb() drops the alpha, so a half transparent colour is stored opaque.
  to = vcl::ToTColor(colour.rgb());
  return true;
}

bool ReadFlag(const QVariant& value, bool& to) {
  // The type is tested first because toBool() would also turn the number 1 or the text "yes" into
  // true.
  if (value.typeId() != QMetaType::Bool) return false;
  to = value.toBool();
  return true;
}

bool ReadText(const QVariant& value, std::string& to) {
  // Numbers are not converted: a badge of 5 is refused, "5" is taken.
  if (value.typeId() != QMetaType::QString) return false;
  to = value.toString().toStdString();
  return true;
}

bool ReadMark(const QVariant& value, Calpnl::TDayMark& to) {
  bool number = false;
  const int mark = value.toInt(&number);
  if (!number || mark < CalendarPanel::NoMark || mark > CalendarPanel::Badge) return false;
  // The cast needs Calpnl::TDayMark to number its marks as Mark does; ToObject() relies on the
  // same when it casts back.
  to = static_cast<Calpnl::TDayMark>(mark);
  return true;
}

// The decoration an object describes, or none (after a warning) when a key or value is wrong.
std::optional<Calpnl::TDayDecoration> ToPanel(const QVariantMap& object) {
  // A fresh decoration, so keys left out get TDayDecoration's defaults and not the values the date
  // has now. It stays local until the whole object is read: one wrong key or value drops the keys
  // read before it too, and the panel is not touched.
  Calpnl::TDayDecoration d;
  // Kept apart because ReadColour() fills an optional, while MarkColor is a plain colour whose
  // default must stay when no markColor is given.
  std::optional<vcl::TColor> markColour;
  bool markGiven = false;
  for (auto it = object.cbegin(); it != object.cend(); ++it) {
    const QString& key = it.key();
    const QVariant& v = it.value();
    bool read = true;
    if (key == u"foreground")
      read = ReadColour(v, d.Color);
    else if (key == u"background")
      read = ReadColour(v, d.BackColor);
    else if (key == u"markColor")
      read = ReadColour(v, markColour);
    else if (key == u"bold")
      read = ReadFlag(v, d.Bold);
    else if (key == u"italic")
      read = ReadFlag(v, d.Italic);
    else if (key == u"strikeOut")
      read = ReadFlag(v, d.StrikeOut);
    else if (key == u"selectable")
      read = ReadFlag(v, d.Selectable);
    else if (key == u"mark")
      read = markGiven = ReadMark(v, d.Mark);
    else if (key == u"badge")
      read = ReadText(v, d.Badge);
    else if (key == u"toolTip")
      read = ReadText(v, d.Hint);
    else if (key == u"description")
      read = ReadText(v, d.Description);
    else {
      qWarning("CalendarPanel: a decoration has no \"%s\"; kept as it was", qPrintable(key));
      return std::nullopt;
    }
    if (!read) {
      qWarning("CalendarPanel: a decoration's %s cannot be %s; kept as it was", qPrintable(key),
               qPrintable(v.toString()));
      return std::nullopt;
    }
  }
  if (markColour) d.MarkColor = *markColour;
  // Decided after the loop, since a QVariantMap runs through its keys in sorted order and "badge"
  // comes before "mark". {badge: "3"} becomes dmBadge here; {badge: "3", mark: CalendarPanel.Dot}
  // keeps the dot.
  if (!markGiven && !d.Badge.empty()) d.Mark = Calpnl::TDayMark::dmBadge;
  return d;
}

// Uses the key names ToPanel() reads, so the result can be changed and handed back to
// setDateDecoration(). foreground and background appear only when the decoration sets them.
// Colours are resolved with the palette given, so handing them back stores fixed colours.
QVariantMap ToObject(const Calpnl::TDayDecoration& d, const QPalette& palette) {
  QVariantMap object{{"bold", d.Bold},
                     {"italic", d.Italic},
                     {"strikeOut", d.StrikeOut},
                     {"selectable", d.Selectable},
                     {"mark", static_cast<int>(d.Mark)},
                     {"badge", QString::fromStdString(d.Badge)},
                     {"markColor", vcl::ResolveColor(d.MarkColor, palette)},
                     {"toolTip", QString::fromStdString(d.Hint)},
                     {"description", QString::fromStdString(d.Description)}};
  if (d.Color) object.insert("foreground", vcl::ResolveColor(*d.Color, palette));
  if (d.BackColor) object.insert("background", vcl::ResolveColor(*d.BackColor, palette));
  return object;
}

}  // namespace

void CalendarPanel::setDateDecoration(QDate date, const QVariantMap& decoration) {
  if (!vcl::InDateYears(date)) {
    qWarning("CalendarPanel: a decoration for %s, no day of 0001..9999; kept",
             qPrintable(date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("(invalid)")));
    return;
  }
  if (decoration.isEmpty()) {
    // Clearing a date without a decoration ends here, with no signal; setting one always emits,
    // even if it equals the old one.
    if (!panel()->GetDayDecoration(vcl::ToDateTime(date))) return;
    panel()->ClearDayDecoration(vcl::ToDateTime(date));
  } else {
    const std::optional<Calpnl::TDayDecoration> d = ToPanel(decoration);
    if (!d) return;
    panel()->SetDayDecoration(vcl::ToDateTime(date), *d);
  }
  // A slot may destroy the item, and noteHover() reads its members. It is called because the
  // decoration may belong to the day under the resting mouse, whose tooltip is then out of date.
  const QPointer<CalendarPanel> alive(this);
  emit dateDecorationsChanged();
  if (alive) noteHover();
}

QVariantMap CalendarPanel::dateDecoration(QDate date) const {
  if (!vcl::InDateYears(date)) return {};
  const Calpnl::TDayDecoration* d = panel()->GetDayDecoration(vcl::ToDateTime(date));
  return d ? ToObject(*d, QGuiApplication::palette()) : QVariantMap();
}

void CalendarPanel::clearDateDecorations() {
  if (panel()->GetDayDecorations().empty()) return;
  panel()->ClearDayDecorations();
  const QPointer<CalendarPanel> alive(this);
  emit dateDecorationsChanged();
  if (alive) noteHover();
}

void CalendarPanel::setHoveredToolTip(const QString& text) {
  if (text == FHoveredToolTip) return;
  // Stored before the signal, so a slot that reads hoveredToolTip gets the new text. Nothing
  // touches the item after the emit, as a slot may have destroyed it.
  FHoveredToolTip = text;
  emit hoveredToolTipChanged();
}

// The tooltip of the day under the resting mouse, which a key, the wheel, a slot or a changed
// decoration may have made another.
void CalendarPanel::noteHover() {
  if (!FHover) return setHoveredToolTip({});
  const QPoint p = FHover->toPoint();
  const int index = panel()->GetIndexFromPoint(p.x(), p.y());
  setHoveredToolTip(QString::fromStdString(panel()->GetCellHint(index)));
}

void CalendarPanel::hoverEnterEvent(QHoverEvent* event) {
  vcl::TQuickHostItem::hoverEnterEvent(event);
  FHover = event->position();
  noteHover();
}

void CalendarPanel::hoverMoveEvent(QHoverEvent* event) {
  const QPointer<CalendarPanel> alive(this);  // a handler of the panel's mouse move may end it
  vcl::TQuickHostItem::hoverMoveEvent(event);
  if (!alive) return;
  // Stored before noteHover(), which looks up the day from FHover and not from the event.
  FHover = event->position();
  noteHover();
}

void CalendarPanel::hoverLeaveEvent(QHoverEvent* event) {
  vcl::TQuickHostItem::hoverLeaveEvent(event);
  // With the position forgotten first, noteHover() empties the tooltip.
  FHover.reset();
  noteHover();
}

}  // namespace calpanel::quick
