// The item: its panel, the properties with their notifications, and the signals.
#include "CalendarPanel.h"

#include <QGuiApplication>
#include <QPointer>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel::quick {

// The panel of an item: its window is the item, and it tells the item when a key has moved the
// date, which the panel's own event does not report.
class CalendarPanel::Panel : public Calpnl::TCalenPnl {
 public:
  explicit Panel(CalendarPanel& item) : Calpnl::TCalenPnl(nullptr), FItem(item) {}
  void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override {
    const QPointer<CalendarPanel> alive(&FItem);  // a slot may destroy the item, and this
    Calpnl::TCalenPnl::KeyDown(Key, Shift);
    if (alive) FItem.noteSelectedDate();
  }

 protected:
  std::unique_ptr<vcl::THostBridge> CreateHost() override { return FItem.MakeWindow(*this); }

 private:
  CalendarPanel& FItem;
};

CalendarPanel::CalendarPanel(QQuickItem* parent)
    : vcl::TQuickHostItem(parent), FPanel(std::make_unique<Panel>(*this)) {
  FSelected = selectedDate();
  FPanel->SetOnDateChange([this](vcl::TObject*) {
    const QPointer<CalendarPanel> alive(this);  // a slot of the first signal may destroy it
    noteSelectedDate();
    if (alive) emit dateChanged(selectedDate());
  });
  FPanel->HandleNeeded();
  setImplicitSize(FPanel->GetWidth(), FPanel->GetHeight());
}

CalendarPanel::~CalendarPanel() = default;

Calpnl::TCalenPnl* CalendarPanel::panel() const {
  return FPanel.get();
}

void CalendarPanel::noteSelectedDate() {
  const QDate date = selectedDate();
  if (date == FSelected) return;
  FSelected = date;
  emit selectedDateChanged(date);
}

template <typename Get, typename Set>
void CalendarPanel::change(Get get, Set set, void (CalendarPanel::*notify)()) {
  const auto before = get();
  set();
  if (get() != before) emit(this->*notify)();
}

QDate CalendarPanel::selectedDate() const {
  return vcl::ToQDate(FPanel->GetCalendarDate());
}

void CalendarPanel::setSelectedDate(QDate date) {
  if (!date.isValid() || date < QDate(1, 1, 1) || date > QDate(9999, 12, 31))
    qWarning("CalendarPanel: selectedDate %s is outside 0001-01-01..9999-12-31; kept",
             qPrintable(date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("(invalid)")));
  const QPointer<CalendarPanel> alive(this);
  FPanel->SetCalendarDate(vcl::ToDateTime(date));  // the panel refuses it with the warning beep
  if (alive) noteSelectedDate();
}

// The flags and the day width repaint through the panel's own setters.
#define CALPANEL_FLAG(name, Name)                                        \
  bool CalendarPanel::name() const {                                     \
    return FPanel->Get##Name();                                          \
  }                                                                      \
  void CalendarPanel::set##Name(bool value) {                            \
    change([this] { return name(); }, [&] { FPanel->Set##Name(value); }, \
           &CalendarPanel::name##Changed);                               \
  }
CALPANEL_FLAG(showDate, ShowDate)
CALPANEL_FLAG(showWeeks, ShowWeeks)
CALPANEL_FLAG(germanDate, GermanDate)
CALPANEL_FLAG(useLongDate, UseLongDate)
#undef CALPANEL_FLAG

CalendarPanel::DayWidth CalendarPanel::dayWidth() const {
  return static_cast<DayWidth>(FPanel->GetDayWidth());
}

void CalendarPanel::setDayWidth(DayWidth value) {
  if (value < OneChar || value > ThreeChars) {
    qWarning("CalendarPanel: dayWidth %d is none of the three widths; kept",
             static_cast<int>(value));
    return;
  }
  change([this] { return dayWidth(); },
         [&] { FPanel->SetDayWidth(static_cast<Calpnl::TDayWidth>(value)); },
         &CalendarPanel::dayWidthChanged);
}

// Colours as RGB, without alpha; system colours as the application's palette shows them.
#define CALPANEL_COLOUR(name, Name)                                                        \
  QColor CalendarPanel::name() const {                                                     \
    return vcl::ResolveColor(FPanel->Get##Name(), QGuiApplication::palette());             \
  }                                                                                        \
  void CalendarPanel::set##Name(const QColor& value) {                                     \
    if (!value.isValid()) {                                                                \
      qWarning("CalendarPanel: " #name " is no valid colour; kept");                       \
      return;                                                                              \
    }                                                                                      \
    change([this] { return FPanel->Get##Name(); },                                         \
           [&] { FPanel->Set##Name(vcl::RGB(value.red(), value.green(), value.blue())); }, \
           &CalendarPanel::name##Changed);                                                 \
  }
CALPANEL_COLOUR(colHoliday, ColHoliday)
CALPANEL_COLOUR(colSunday, ColSunday)
CALPANEL_COLOUR(colSaturday, ColSaturday)
CALPANEL_COLOUR(colMarked, ColMarked)
#undef CALPANEL_COLOUR

// The lists and the hints are shown at once: the panel's setters do not repaint for them.
#define CALPANEL_LIST(name, Name)                           \
  QStringList CalendarPanel::name() const {                 \
    return vcl::ToQStringList(FPanel->Get##Name());         \
  }                                                         \
  void CalendarPanel::set##Name(const QStringList& value) { \
    change([this] { return name(); },                       \
           [&] {                                            \
             vcl::TStringList entries;                      \
             vcl::AssignList(entries, value);               \
             FPanel->Set##Name(entries);                    \
           },                                               \
           &CalendarPanel::name##Changed);                  \
    FPanel->Refresh();                                      \
  }
CALPANEL_LIST(holidays, Holidays)
CALPANEL_LIST(markdays, Markdays)
#undef CALPANEL_LIST

bool CalendarPanel::showButtonHints() const {
  return FPanel->GetShowButtonHints();
}

void CalendarPanel::setShowButtonHints(bool value) {
  change([this] { return showButtonHints(); }, [&] { FPanel->SetShowButtonHints(value); },
         &CalendarPanel::showButtonHintsChanged);
  FPanel->Refresh();
}

}  // namespace calpanel::quick
