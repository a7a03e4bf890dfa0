// What a program can say about one date of a CalendarPanel: colours, font, a mark, a tooltip,
// a description for screen readers and whether the day can be chosen.
#pragma once

#include <QColor>
#include <QString>

namespace calpanel {

struct DayDecoration {
  enum Mark { NoMark, Dot, Badge };
  QColor foreground;  // invalid: the panel's own colour
  QColor background;  // invalid: the panel's face
  bool bold = false, italic = false, strikeOut = false;
  Mark mark = NoMark;
  QString badge;               // one to three characters, shown when mark is Badge
  QColor markColor = Qt::red;  // the dot's or the badge's colour
  QString toolTip;             // shown while the mouse rests on the day
  QString description;         // told to screen readers after the date
  bool selectable = true;      // false: painted and refused as a day outside the range
  bool operator==(const DayDecoration&) const = default;
};

}  // namespace calpanel
