// The widget: its panel, the properties and signals, geometry and focus.
#include "calpanel/CalendarPanel.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <cmath>

#include "DayToolTips.h"
#include "FocusRing.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Conversions.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/TextCache.h"

namespace calpanel {

namespace {

// Makes the change and emits the property's signal once when the value after it is another one;
// false when the change destroyed the widget (a decoration provider asked for another month may).
template <class Get, class Signal, class Change>
bool Notified(CalendarPanel& widget, Get get, Signal changed, Change change) {
  const QPointer<CalendarPanel> alive(&widget);
  const auto before = (widget.*get)();
  change();
  if (!alive) return false;
  const auto after = (widget.*get)();
  if (after != before) emit(widget.*changed)(after);
  return alive;
}

}  // namespace

// The panel of a widget: it tells the widget when a key, a drag or the wheel has moved the date,
// the page or the range, which the panel's own event does not report, and when a program has
// destroyed it.
class CalendarPanel::Panel : public Calpnl::TCalenPnl {
 public:
  explicit Panel(CalendarPanel& widget) : Calpnl::TCalenPnl(nullptr), m_widget(&widget) {}
  // The widget releases its panel before it destroys it; a panel it still holds was destroyed
  // by someone else.
  ~Panel() override {
    if (m_widget && m_widget->m_panel.get() == this) m_widget->replacePanel();
  }
  void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override {
    const vcl::TDestroyGuard guard(*this);
    Calpnl::TCalenPnl::KeyDown(Key, Shift);
    if (!guard.Destroyed() && m_widget) m_widget->noteChanges();
  }
  // The second press of a double click selects the day the first one did: no second change.
  void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override {
    const vcl::TDestroyGuard guard(*this);
    if (m_widget)
      m_widget->m_beforeSecondPress =
          Shift.Contains(vcl::ssDouble) ? m_widget->selectedDate() : QDate();
    Calpnl::TCalenPnl::MouseDown(Button, Shift, X, Y);
    if (!guard.Destroyed() && m_widget) m_widget->m_beforeSecondPress = QDate();
  }
  void MouseMove(vcl::TShiftState Shift, int X, int Y) override {
    const vcl::TDestroyGuard guard(*this);
    Calpnl::TCalenPnl::MouseMove(Shift, X, Y);
    if (!guard.Destroyed() && m_widget) m_widget->noteChanges();
  }
  bool DoMouseWheel(vcl::TShiftState Shift, int WheelDelta, int X, int Y) override {
    const vcl::TDestroyGuard guard(*this);
    const bool used = Calpnl::TCalenPnl::DoMouseWheel(Shift, WheelDelta, X, Y);
    if (!guard.Destroyed() && m_widget) m_widget->noteChanges();
    return used;
  }
  // The widget is going while the panel is still at work: the panel goes on without it.
  void leaveWidget() {
    m_widget = nullptr;
    SetOnDateChange(nullptr);
    SetOnDayClick(nullptr);
    SetOnDayActivate(nullptr);
    SetDecorationProvider(nullptr);
  }

 private:
  CalendarPanel* m_widget;
};

CalendarPanel::CalendarPanel(QWidget* parent) : QWidget(parent), m_ring(new FocusRing(*this)) {
  setMaximumSize(vcl::MaxExtent, vcl::MaxExtent);  // the largest panel there is
  // The panel's window covers the widget and the paint event fills the rest: Qt need not fill
  // the widget's background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click or Tab on the widget gives the keys to the panel's window.
  setFocusPolicy(Qt::StrongFocus);
  attachPanel();
}

// A decoration provider may delete the widget while the panel asks it, deep in a paint or a key:
// the panel, still at work there, is left to finish on its own window, hidden and taken out of
// the widget, and is destroyed when the event loop next runs.
CalendarPanel::~CalendarPanel() {
  if (!m_panel || !m_panel->IsAskingProvider()) {
    m_panel.reset();  // released before it goes: see ~Panel
    return;
  }
  QWidget* window = host();
  window->hide();
  window->setParent(nullptr);
  Panel* panel = m_panel.release();
  panel->leaveWidget();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [panel] { delete panel; }, Qt::QueuedConnection);
}

void CalendarPanel::attachPanel() {
  m_panel = std::make_unique<Panel>(*this);
  m_panel->SetNeighbourDaysSelectable(true);
  m_selected = selectedDate();
  m_selectionStart = selectionStart();
  m_selectionEnd = selectionEnd();
  m_page = {yearShown(), monthShown()};
  m_panel->SetOnDateChange([this](vcl::TObject*) {
    if (!noteChanges()) return;
    if (!m_beforeSecondPress.isValid() || selectedDate() != m_beforeSecondPress)
      emit dateChanged(selectedDate());
  });
  m_panel->SetOnDayClick([this](vcl::TObject*, vcl::TDateTime date) {
    if (noteChanges()) emit clicked(vcl::ToQDate(date));
  });
  m_panel->SetOnDayActivate([this](vcl::TObject*, vcl::TDateTime date) {
    if (noteChanges()) emit activated(vcl::ToQDate(date));
  });
  QWidget* window = host();
  // The setters a program calls before the widget shows paint nothing; its first paint does.
  vcl::DeferPaintsUntilPainted(*m_panel);
  window->setParent(this);
  m_panel->SetBounds(0, 0, panelSize().width(), panelSize().height());
  window->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(window);
  window->show();
  window->installEventFilter(new DayToolTips(this, window));
  m_ring->cover(*window);
  setUpRules();
  followAppearance();
}

// Called while the panel that a program deleted is being destroyed: the widget lets go of it
// and goes on with a new one.
void CalendarPanel::replacePanel() {
  (void)m_panel.release();
  qWarning(
      "calpanel::CalendarPanel: its panel was deleted; a new panel with the defaults "
      "takes its place");
  attachPanel();
}

// Qt's widgets live in the GUI thread; a change from another would race with its painting.
bool CalendarPanel::refusedHere(const char* property) const {
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) return false;
  qWarning("calpanel::CalendarPanel: %s set outside the GUI thread; refused", property);
  return true;
}

void CalendarPanel::setTextCacheBudget(qsizetype bytes) {
  vcl::TTextCache::Shared().SetByteBudget(static_cast<std::size_t>(std::max<qsizetype>(bytes, 0)));
}

qsizetype CalendarPanel::textCacheBudget() {
  return static_cast<qsizetype>(vcl::TTextCache::Shared().ByteBudget());
}

Calpnl::TCalenPnl* CalendarPanel::panel() const {
  return m_panel.get();
}

QWidget* CalendarPanel::host() const {
  return vcl::HostWidgetOf(*m_panel);
}

// A slot may set the date again (the panel then raises no event of its own) or destroy the
// widget. A change made by a slot is told once every slot has had the date before it, so the
// last date each slot gets is the one that stays.
bool CalendarPanel::noteChanges() {
  if (m_noting) return true;
  const QPointer<CalendarPanel> alive(this);
  m_noting = true;
  for (;;) {
    if (const QDate date = selectedDate(); date != m_selected) {
      m_selected = date;
      emit selectedDateChanged(date);
    } else if (const std::pair page{yearShown(), monthShown()}; page != m_page) {
      m_page = page;
      emit currentPageChanged(page.first, page.second);
    } else if (selectionStart() != m_selectionStart || selectionEnd() != m_selectionEnd) {
      m_selectionStart = selectionStart();
      m_selectionEnd = selectionEnd();
      emit selectionChanged();
      if (alive) emit selectedRangeChanged(m_selectionStart, m_selectionEnd);
    } else {
      break;
    }
    if (!alive) return false;
  }
  m_noting = false;
  return true;
}

// Changes the panel's setters do not repaint for (its lists, the button hints) show at once.
void CalendarPanel::showChange() {
  m_panel->Refresh();
}

// The panel takes at most its largest size; a larger widget shows the rest in its face colour.
QSize CalendarPanel::panelSize() const {
  return size().boundedTo({vcl::MaxExtent, vcl::MaxExtent});
}

void CalendarPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize shown = panelSize();
  m_panel->SetBounds(0, 0, shown.width(), shown.height());
}

void CalendarPanel::paintEvent(QPaintEvent*) {
  const QRegion beyond = QRegion(rect()) - QRect(QPoint(), panelSize());
  if (beyond.isEmpty()) return;
  QPainter painter(this);
  const QColor face = vcl::ResolveColor(m_panel->GetColor(), palette());
  for (const QRect& r : beyond) painter.fillRect(r, face);
}

QDate CalendarPanel::selectedDate() const {
  return vcl::ToQDate(m_panel->GetCalendarDate());
}

void CalendarPanel::setSelectedDate(QDate date) {
  if (refusedHere("selectedDate")) return;
  if (!date.isValid())
    qWarning("calpanel::CalendarPanel: selectedDate (invalid) is not a valid date; kept");
  else if (date < QDate(1, 1, 1) || date > QDate(9999, 12, 31))
    qWarning(
        "calpanel::CalendarPanel: selectedDate %s is outside 0001-01-01..9999-12-31; kept",
        qPrintable(QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day())));
  const QPointer<CalendarPanel> alive(this);
  m_panel->SetCalendarDate(vcl::ToDateTime(date));  // the panel refuses it with the warning beep
  // Set from a slot of the date's own change, it raises no event of the panel's.
  if (alive) noteChanges();
}

bool CalendarPanel::showDate() const {
  return m_panel->GetShowDate();
}

void CalendarPanel::setShowDate(bool value) {
  if (refusedHere("showDate")) return;
  Notified(*this, &CalendarPanel::showDate, &CalendarPanel::showDateChanged,
           [&] { m_panel->SetShowDate(value); });
  readableSizeChanged();  // the header rows change the smallest readable size
}

bool CalendarPanel::showWeeks() const {
  return m_panel->GetShowWeeks();
}

void CalendarPanel::setShowWeeks(bool value) {
  if (refusedHere("showWeeks")) return;
  if (Notified(*this, &CalendarPanel::showWeeks, &CalendarPanel::showWeeksChanged,
               [&] { m_panel->SetShowWeeks(value); }))
    readableSizeChanged();
}

bool CalendarPanel::germanDate() const {
  return m_panel->GetGermanDate();
}

void CalendarPanel::setGermanDate(bool value) {
  if (refusedHere("germanDate")) return;
  if (!Notified(*this, &CalendarPanel::germanDate, &CalendarPanel::germanDateChanged,
                [&] { m_panel->SetGermanDate(value); }))
    return;
  noteRules();            // the week rule follows the convention
  readableSizeChanged();  // the week column's heading changes
}

bool CalendarPanel::useLongDate() const {
  return m_panel->GetUseLongDate();
}

void CalendarPanel::setUseLongDate(bool value) {
  if (refusedHere("useLongDate")) return;
  Notified(*this, &CalendarPanel::useLongDate, &CalendarPanel::useLongDateChanged,
           [&] { m_panel->SetUseLongDate(value); });
  readableSizeChanged();
}

CalendarPanel::DayWidth CalendarPanel::dayWidth() const {
  return static_cast<DayWidth>(m_panel->GetDayWidth());
}

void CalendarPanel::setDayWidth(DayWidth value) {
  if (refusedHere("dayWidth")) return;
  if (value < OneChar || value > ThreeChars) {
    // A form's loader gives -1 for a name or number the enum does not have.
    qWarning("calpanel::CalendarPanel: dayWidth %d%s is none of the three widths; kept",
             static_cast<int>(value), value == -1 ? " (a name or number unknown to DayWidth)" : "");
    return;
  }
  Notified(*this, &CalendarPanel::dayWidth, &CalendarPanel::dayWidthChanged,
           [&] { m_panel->SetDayWidth(static_cast<Calpnl::TDayWidth>(value)); });
  readableSizeChanged();
}

namespace {

QColor Shown(vcl::TColor color, const QWidget& widget) {
  return vcl::ResolveColor(color, widget.palette());
}

// Sets a colour property of the panel from a valid Qt colour, without its alpha.
void SetColour(Calpnl::TCalenPnl& panel, void (Calpnl::TCalenPnl::*set)(vcl::TColor),
               const char* property, const QColor& value) {
  if (!value.isValid()) {
    qWarning("calpanel::CalendarPanel: %s is no valid colour; kept", property);
    return;
  }
  (panel.*set)(vcl::RGB(value.red(), value.green(), value.blue()));
}

}  // namespace

QColor CalendarPanel::colHoliday() const {
  return Shown(m_panel->GetColHoliday(), *this);
}

void CalendarPanel::setColHoliday(const QColor& value) {
  if (refusedHere("colHoliday")) return;
  Notified(*this, &CalendarPanel::colHoliday, &CalendarPanel::colHolidayChanged,
           [&] { SetColour(*m_panel, &Calpnl::TCalenPnl::SetColHoliday, "colHoliday", value); });
}

QColor CalendarPanel::colSunday() const {
  return Shown(m_panel->GetColSunday(), *this);
}

void CalendarPanel::setColSunday(const QColor& value) {
  if (refusedHere("colSunday")) return;
  Notified(*this, &CalendarPanel::colSunday, &CalendarPanel::colSundayChanged,
           [&] { SetColour(*m_panel, &Calpnl::TCalenPnl::SetColSunday, "colSunday", value); });
}

QColor CalendarPanel::colSaturday() const {
  return Shown(m_panel->GetColSaturday(), *this);
}

void CalendarPanel::setColSaturday(const QColor& value) {
  if (refusedHere("colSaturday")) return;
  Notified(*this, &CalendarPanel::colSaturday, &CalendarPanel::colSaturdayChanged,
           [&] { SetColour(*m_panel, &Calpnl::TCalenPnl::SetColSaturday, "colSaturday", value); });
}

QColor CalendarPanel::colMarked() const {
  return Shown(m_panel->GetColMarked(), *this);
}

void CalendarPanel::setColMarked(const QColor& value) {
  if (refusedHere("colMarked")) return;
  Notified(*this, &CalendarPanel::colMarked, &CalendarPanel::colMarkedChanged,
           [&] { SetColour(*m_panel, &Calpnl::TCalenPnl::SetColMarked, "colMarked", value); });
}

bool CalendarPanel::showButtonHints() const {
  return m_panel->GetShowButtonHints();
}

void CalendarPanel::setShowButtonHints(bool value) {
  if (refusedHere("showButtonHints")) return;
  Notified(*this, &CalendarPanel::showButtonHints, &CalendarPanel::showButtonHintsChanged,
           [&] { m_panel->SetShowButtonHints(value); });
  showChange();
}

QSize CalendarPanel::sizeHint() const {
  return QSize(160, 160).expandedTo(minimumSizeHint());
}

}  // namespace calpanel
