// The date field: its text and the date it stands for, the range, and the popup.
#include "calpanel/DateEdit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "DateField.h"
#include "DatePopup.h"
#include "PopupPlacement.h"
#include "TypedDate.h"
#include "calpanel/CalendarPanel.h"

namespace calpanel {

DateEdit::DateEdit(QWidget* parent)
    : QWidget(parent),
      m_field(new DateField(this)),
      m_button(new QToolButton(this)),
      m_popup(new DatePopup(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_field, 1);
  layout->addWidget(m_button);
  setFocusProxy(m_field);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  m_field->setPlaceholderText(tr("No date"));
  followAccessibleTexts();
  m_button->setArrowType(Qt::DownArrow);
  m_button->setFocusPolicy(Qt::NoFocus);
  m_button->setAccessibleName(tr("Open the calendar"));
  m_button->setToolTip(tr("Open the calendar (Alt+Down)"));
  // A press on the button while the popup is open only closes it.
  m_button->setAttribute(Qt::WA_NoMouseReplay);
  m_popup->setLocale(locale());
  connect(m_button, &QToolButton::clicked, this, &DateEdit::showPopup);
  connect(m_field, &DateField::popupAsked, this, &DateEdit::showPopup);
  connect(m_field, &QLineEdit::textEdited, this, &DateEdit::textEdited);
  connect(m_field, &QLineEdit::returnPressed, this, [this] { finish(false); });
  connect(m_field, &DateField::left, this, [this] { finish(true); });
  connect(m_field, &DateField::entered, this, &DateEdit::followAccessibleTexts);
  connect(m_popup, &DatePopup::picked, this, &DateEdit::picked);
  connect(calendar(), &CalendarPanel::minimumDateChanged, this, &DateEdit::keepInRange);
  connect(calendar(), &CalendarPanel::maximumDateChanged, this, &DateEdit::keepInRange);
  m_date = QDate::currentDate();
  showDate();
}

// The popup goes first, while the text part it gives the focus back to is whole. The text part,
// which QWidget destroys later, may lose the focus then: the field has nothing to say.
DateEdit::~DateEdit() {
  delete m_popup;
  disconnect(m_field, nullptr, this, nullptr);
}

void DateEdit::setDate(QDate date) {
  const QDate kept = date.isValid() ? std::clamp(date, minimumDate(), maximumDate()) : QDate();
  const bool changed = kept != m_date;
  m_date = kept;
  showDate();
  if (changed) emit dateChanged(m_date);
}

QDate DateEdit::minimumDate() const {
  return calendar()->minimumDate();
}

void DateEdit::setMinimumDate(QDate date) {
  calendar()->setMinimumDate(date);
}

void DateEdit::clearMinimumDate() {
  setMinimumDate(QDate(1, 1, 1));
}

QDate DateEdit::maximumDate() const {
  return calendar()->maximumDate();
}

void DateEdit::setMaximumDate(QDate date) {
  calendar()->setMaximumDate(date);
}

void DateEdit::clearMaximumDate() {
  setMaximumDate(QDate(9999, 12, 31));
}

void DateEdit::setDateRange(QDate min, QDate max) {
  calendar()->setDateRange(min, max);
}

QString DateEdit::displayFormat() const {
  return m_format.isEmpty() ? WithFullYear(locale().dateFormat(QLocale::ShortFormat)) : m_format;
}

void DateEdit::setDisplayFormat(const QString& format) {
  m_format = format;
  showDate();
}

void DateEdit::setAllowEmpty(bool allow) {
  m_allowEmpty = allow;
  if (m_field->isModified()) textEdited();
}

CalendarPanel* DateEdit::calendar() const {
  return m_popup->calendar();
}

QLineEdit* DateEdit::lineEdit() const {
  return m_field;
}

QString DateEdit::refusal() const {
  return m_field->refusal();
}

// The formats a typed date may have, the shown one first.
QStringList DateEdit::formats() const {
  QStringList formats{displayFormat(), locale().dateFormat(QLocale::ShortFormat),
                      QStringLiteral("yyyy-MM-dd"), locale().dateFormat(QLocale::LongFormat)};
  formats.removeDuplicates();
  return formats;
}

DateEdit::Reading DateEdit::read() const {
  const QDate today = QDate::currentDate();
  const TypedDate typed = ReadTypedDate(m_field->text(), locale(), formats(), today);
  const auto shown = [this](QDate date) { return locale().toString(date, displayFormat()); };
  switch (typed.kind) {
    case TypedDate::Empty:
      if (m_allowEmpty) return {true, {}, {}};
      return {false, {}, tr("A date is needed")};
    case TypedDate::NotADate:
      return {false,
              {},
              tr("Not a date; type it as %1 or %2").arg(shown(today), today.toString(Qt::ISODate))};
    case TypedDate::Date:
      break;
  }
  if (typed.date < minimumDate())
    return {false, typed.date, tr("Before the earliest date, %1").arg(shown(minimumDate()))};
  if (typed.date > maximumDate())
    return {false, typed.date, tr("After the latest date, %1").arg(shown(maximumDate()))};
  return {true, typed.date, {}};
}

void DateEdit::textEdited() {
  m_field->setRefusal(read().refusal);
}

// Return keeps refused text for mending, with its reason beside the field; leaving the field
// puts the last good date back.
void DateEdit::finish(bool leaving) {
  if (leaving && isPopupVisible()) return;  // the popup took the text before it opened
  if (m_field->isModified()) {
    const Reading reading = read();
    if (reading.taken) {
      const QPointer<DateEdit> alive(this);
      setDate(reading.date);
      if (!alive) return;
    } else if (leaving) {
      showDate();
    } else {
      m_field->setRefusal(reading.refusal);
      QToolTip::showText(m_field->mapToGlobal(QPoint(0, m_field->height())), reading.refusal,
                         m_field);
      return;
    }
  }
  emit editingFinished();
}

void DateEdit::picked(QDate date) {
  const QPointer<DateEdit> alive(this);
  if (date.isValid() || m_allowEmpty) setDate(date);
  if (alive) emit editingFinished();
}

void DateEdit::showDate() {
  m_field->setText(m_date.isValid() ? locale().toString(m_date, displayFormat()) : QString());
  m_field->setRefusal({});
}

void DateEdit::keepInRange() {
  if (m_date.isValid()) setDate(m_date);
  if (m_field->isModified()) textEdited();
}

void DateEdit::setAccessibleName(const QString& name) {
  QWidget::setAccessibleName(name);
  followAccessibleTexts();
}

void DateEdit::setAccessibleDescription(const QString& description) {
  QWidget::setAccessibleDescription(description);
  followAccessibleTexts();
}

void DateEdit::followAccessibleTexts() {
  m_field->setAccessibleName(accessibleName().isEmpty() ? tr("Date") : accessibleName());
  m_field->setDescription(accessibleDescription());
}

bool DateEdit::isPopupVisible() const {
  return m_popup->isVisible();
}

// Below the field on the screen that holds it, or above it where there is no room below; the
// calendar shows the field's date, or today when it is empty.
void DateEdit::showPopup() {
  if (isPopupVisible() || !isVisible()) return;
  if (m_field->isModified()) {
    const Reading reading = read();
    const QPointer<DateEdit> alive(this);
    if (reading.taken)
      setDate(reading.date);
    else
      showDate();
    if (!alive) return;
  }
  calendar()->setSelectedDate(
      m_date.isValid() ? m_date : std::clamp(QDate::currentDate(), minimumDate(), maximumDate()));
  m_popup->setAllowEmpty(m_allowEmpty);
  QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
  if (!screen) screen = this->screen();
  m_popup->setScreen(screen);
  m_popup->adjustSize();
  const QRect field(mapToGlobal(QPoint(0, 0)), size());
  m_popup->move(
      PopupPosition(field, m_popup->size(), screen->availableGeometry(), isRightToLeft()));
  m_popup->show();
  calendar()->setFocus(Qt::PopupFocusReason);
}

void DateEdit::hidePopup() {
  m_popup->hide();
}

// The popup is a window of its own: it takes the field's locale and direction from here.
void DateEdit::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) {
    m_popup->setLocale(locale());
    if (!m_field->isModified()) showDate();
  } else if (event->type() == QEvent::LayoutDirectionChange) {
    m_popup->setLayoutDirection(layoutDirection());
  }
}

}  // namespace calpanel
