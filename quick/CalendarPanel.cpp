// The item: its panel, the properties with their notifications, and the signals.
#include "CalendarPanel.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include "Changes.h"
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
    : vcl::TQuickHostItem(parent),
      FPanel(std::make_unique<Panel>(*this)),
      FTodayTimer(new QTimer(this)) {
  FSelected = selectedDate();
  FPanel->SetOnDateChange([this](vcl::TObject*) {
    const QPointer<CalendarPanel> alive(this);  // a slot of the first signal may destroy it
    noteSelectedDate();
    if (alive) emit dateChanged(selectedDate());
  });
  FPanel->HandleNeeded();
  setImplicitSize(FPanel->GetWidth(), FPanel->GetHeight());
  FTodayTimer->setInterval(60 * 1000);
  connect(FTodayTimer, &QTimer::timeout, this, [this] { FPanel->UpdateToday(); });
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

void CalendarPanel::change(const std::function<void()>& set) {
  const TPropertyChanges changes(*this, staticMetaObject,
                                 "selectedDate");  // the date has signals of its own
  const QPointer<CalendarPanel> alive(this);
  set();
  if (alive) noteSelectedDate();
  if (alive) changes.Notify();
}

QDate CalendarPanel::selectedDate() const {
  return vcl::ToQDate(FPanel->GetCalendarDate());
}

void CalendarPanel::setSelectedDate(QDate date) {
  if (!vcl::InDateYears(date))
    qWarning("CalendarPanel: selectedDate %s is outside 0001-01-01..9999-12-31; kept",
             qPrintable(date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("(invalid)")));
  const QPointer<CalendarPanel> alive(this);
  FPanel->SetCalendarDate(vcl::ToDateTime(date));  // the panel refuses it with the warning beep
  if (alive) noteSelectedDate();
}

// The flags and the day width repaint through the panel's own setters.
#define CALPANEL_FLAG(name, Name)              \
  bool CalendarPanel::name() const {           \
    return FPanel->Get##Name();                \
  }                                            \
  void CalendarPanel::set##Name(bool value) {  \
    change([&] { FPanel->Set##Name(value); }); \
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
  change([&] { FPanel->SetDayWidth(static_cast<Calpnl::TDayWidth>(value)); });
}

// Colours as RGB, without alpha; system colours as the application's palette shows them.
#define CALPANEL_COLOUR(name, Name)                                                         \
  QColor CalendarPanel::name() const {                                                      \
    return vcl::ResolveColor(FPanel->Get##Name(), QGuiApplication::palette());              \
  }                                                                                         \
  void CalendarPanel::set##Name(const QColor& value) {                                      \
    if (!value.isValid()) {                                                                 \
      qWarning("CalendarPanel: " #name " is no valid colour; kept");                        \
      return;                                                                               \
    }                                                                                       \
    change([&] { FPanel->Set##Name(vcl::RGB(value.red(), value.green(), value.blue())); }); \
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
    change([&] {                                            \
      vcl::TStringList entries;                             \
      vcl::AssignList(entries, value);                      \
      FPanel->Set##Name(entries);                           \
      FPanel->Refresh();                                    \
    });                                                     \
  }
CALPANEL_LIST(holidays, Holidays)
CALPANEL_LIST(markdays, Markdays)
#undef CALPANEL_LIST

bool CalendarPanel::showButtonHints() const {
  return FPanel->GetShowButtonHints();
}

void CalendarPanel::setShowButtonHints(bool value) {
  change([&] {
    FPanel->SetShowButtonHints(value);
    FPanel->Refresh();
  });
}

CalendarPanel::DayNameFormat CalendarPanel::dayNameFormat() const {
  return static_cast<DayNameFormat>(FPanel->GetDayNameFormat());
}

void CalendarPanel::setDayNameFormat(DayNameFormat value) {
  if (value < LeadingChars || value > LongNames) {
    qWarning("CalendarPanel: dayNameFormat %d is none of the four formats; kept",
             static_cast<int>(value));
    return;
  }
  change([&] { FPanel->SetDayNameFormat(static_cast<Calpnl::TDayNameFormat>(value)); });
}

}  // namespace calpanel::quick
