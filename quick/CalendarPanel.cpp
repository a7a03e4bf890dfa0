// The item: its panel, the properties with their notifications, and the signals.
#include "CalendarPanel.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include "Changes.h"
#include "calpanel/calendar/Holidays.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel::quick {

namespace {

// Warns of each entry that no day can match, with what to write instead.
void WarnUnmatched(const QStringList& entries, bool germanDate, const char* property) {
  const auto convention =
      germanDate ? calendar::TConvention::German : calendar::TConvention::English;
  for (const QString& entry : entries)
    if (const auto advice = calendar::UnmatchedEntryAdvice(entry.toStdString(), convention))
      qWarning("CalendarPanel: %s entry \"%s\" matches no day; %s", property, qPrintable(entry),
               advice->c_str());
}

}  // namespace

// The panel of an item: its window is the item, and it tells the item when a key, a drag or the
// wheel has moved the date, the page or the range, which the panel's own event does not report.
class CalendarPanel::Panel : public Calpnl::TCalenPnl {
 public:
  explicit Panel(CalendarPanel& item) : Calpnl::TCalenPnl(nullptr), FItem(item) {}
  void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override {
    const QPointer<CalendarPanel> alive(&FItem);  // a slot may destroy the item, and this
    Calpnl::TCalenPnl::KeyDown(Key, Shift);
    if (alive) FItem.noteChanges();
  }
  // The second press of a double tap selects the day the first one did: no second change.
  void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override {
    const QPointer<CalendarPanel> alive(&FItem);
    FItem.FBeforeSecondPress = Shift.Contains(vcl::ssDouble) ? FItem.selectedDate() : QDate();
    Calpnl::TCalenPnl::MouseDown(Button, Shift, X, Y);
    if (alive) FItem.FBeforeSecondPress = QDate();
  }
  void MouseMove(vcl::TShiftState Shift, int X, int Y) override {
    const QPointer<CalendarPanel> alive(&FItem);
    Calpnl::TCalenPnl::MouseMove(Shift, X, Y);
    if (alive) FItem.noteChanges();
  }
  bool DoMouseWheel(vcl::TShiftState Shift, int WheelDelta, int X, int Y) override {
    const QPointer<CalendarPanel> alive(&FItem);
    const bool used = Calpnl::TCalenPnl::DoMouseWheel(Shift, WheelDelta, X, Y);
    if (alive) FItem.noteChanges();
    return used;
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
  FPanel->SetNeighbourDaysSelectable(true);
  FSelected = selectedDate();
  FSelectionStart = selectionStart();
  FSelectionEnd = selectionEnd();
  FPage = {yearShown(), monthShown()};
  FPanel->SetOnDateChange([this](vcl::TObject*) {
    if (!noteChanges()) return;  // a slot of the first signal may destroy it
    if (!FBeforeSecondPress.isValid() || selectedDate() != FBeforeSecondPress)
      emit dateChanged(selectedDate());
  });
  FPanel->SetOnDayClick([this](vcl::TObject*, vcl::TDateTime date) {
    if (noteChanges()) emit clicked(vcl::ToQDate(date));
  });
  FPanel->SetOnDayActivate([this](vcl::TObject*, vcl::TDateTime date) {
    if (noteChanges()) emit activated(vcl::ToQDate(date));
  });
  FPanel->HandleNeeded();
  FPanel->SetLocaleSource(Calpnl::TLocaleSource::Window);  // the names from FLocale
  setImplicitSize(FPanel->GetWidth(), FPanel->GetHeight());
  FTodayTimer->setInterval(60 * 1000);
  connect(FTodayTimer, &QTimer::timeout, this, [this] { FPanel->UpdateToday(); });
}

CalendarPanel::~CalendarPanel() = default;

Calpnl::TCalenPnl* CalendarPanel::panel() const {
  return FPanel.get();
}

// A slot may set the date again or destroy the item. A change made by a slot is told once every
// slot has had the state before it, so the last state each slot gets is the one that stays.
bool CalendarPanel::noteChanges() {
  if (FNoting) return true;
  const QPointer<CalendarPanel> alive(this);
  FNoting = true;
  for (;;) {
    if (const QDate date = selectedDate(); date != FSelected) {
      FSelected = date;
      emit selectedDateChanged(date);
    } else if (const std::pair page{yearShown(), monthShown()}; page != FPage) {
      FPage = page;
      emit currentPageChanged(page.first, page.second);
    } else if (selectionStart() != FSelectionStart || selectionEnd() != FSelectionEnd) {
      FSelectionStart = selectionStart();
      FSelectionEnd = selectionEnd();
      emit selectionChanged();
      if (alive) emit selectedRangeChanged(FSelectionStart, FSelectionEnd);
    } else {
      break;
    }
    if (!alive) return false;
  }
  FNoting = false;
  noteHover();  // another day, or another month's, may lie under the resting mouse
  return !alive.isNull();
}

void CalendarPanel::change(const std::function<void()>& set) {
  // The date, the page and the selection have signals of their own.
  const TPropertyChanges changes(
      *this, staticMetaObject,
      {"selectedDate", "selectionStart", "selectionEnd", "yearShown", "monthShown"});
  const QPointer<CalendarPanel> alive(this);
  set();
  if (alive && noteChanges()) changes.Notify();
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
  if (alive) noteChanges();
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

// The lists and the hints are shown at once: the panel's setters do not repaint for them. An
// entry no day matches is kept, as the panel keeps it, with a warning.
#define CALPANEL_LIST(name, Name)                           \
  QStringList CalendarPanel::name() const {                 \
    return vcl::ToQStringList(FPanel->Get##Name());         \
  }                                                         \
  void CalendarPanel::set##Name(const QStringList& value) { \
    WarnUnmatched(value, FPanel->GetGermanDate(), #name);   \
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
