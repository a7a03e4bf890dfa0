// A date field with the calendar panel as its popup: the date is typed in the widget's locale
// or picked on the calendar, and may be empty. Names and meanings as QDateEdit has them where
// it has them.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QToolButton;
class QLineEdit;

namespace calpanel {

class CalendarPanel;
class DateField;
class DatePopup;

class DateEdit : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
  Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET clearMinimumDate)
  Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET clearMaximumDate)
  Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
  Q_PROPERTY(bool calendarPopup READ calendarPopup CONSTANT)
  Q_PROPERTY(bool allowEmpty READ allowEmpty WRITE setAllowEmpty)
  // QWidget's two, written here so that the text field, which screen readers meet, follows.
  Q_PROPERTY(QString accessibleName READ accessibleName WRITE setAccessibleName)
  Q_PROPERTY(
      QString accessibleDescription READ accessibleDescription WRITE setAccessibleDescription)

 public:
  explicit DateEdit(QWidget* parent = nullptr);
  ~DateEdit() override;

  // The date shown; invalid while the field is empty. setDate(QDate()) empties it; a date
  // outside minimumDate..maximumDate is moved to the nearer end, as QDateEdit does.
  QDate date() const { return m_date; }
  void setDate(QDate date);

  // The range is the popup calendar's (calendar()->setMinimumDate sets it too): 0001-01-01 ..
  // 9999-12-31 at first; each end moves the other and the date as the calendar's do.
  QDate minimumDate() const;
  void setMinimumDate(QDate date);
  void clearMinimumDate();
  QDate maximumDate() const;
  void setMaximumDate(QDate date);
  void clearMaximumDate();
  void setDateRange(QDate min, QDate max);

  // The format the date is shown in, as QDate::toString takes it. By default (and after an
  // empty one is set) the locale's short format with the year in four digits.
  QString displayFormat() const;
  void setDisplayFormat(const QString& format);

  // A date field of this kind always has its popup.
  bool calendarPopup() const { return true; }

  // Whether the user may empty the field: by deleting its text or with "No date" in the popup
  // (or Delete there). Off at first.
  bool allowEmpty() const { return m_allowEmpty; }
  void setAllowEmpty(bool allow);

  // The popup's calendar, for holidays, colours, week rules and decorations; the field owns it.
  // Its selectionMode stays SingleSelection: other modes are refused with a warning.
  CalendarPanel* calendar() const;
  QLineEdit* lineEdit() const;

  // Why the typed text is not taken, as the field shows it; empty while it is a date (or the
  // empty date where that is allowed).
  QString refusal() const;

  // What screen readers say of the text field, which has the focus: its name is this one, or
  // "Date" while this is empty; its description is the refusal while the text is refused, and
  // this one otherwise. Set through QWidget, the field takes them when it gets the focus.
  void setAccessibleName(const QString& name);
  void setAccessibleDescription(const QString& description);

  bool isPopupVisible() const;
  void showPopup();
  void hidePopup();

 signals:
  // Once per change of the date, from the user or the program.
  void dateChanged(QDate date);
  // Return in the field, the focus leaving it, or a date taken from the popup.
  void editingFinished();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // What the text says: taken when it is a date in the range (or empty where allowed).
  struct Reading {
    bool taken;
    QDate date;
    QString refusal;
  };
  Reading read() const;
  QStringList formats() const;
  void textEdited();
  void finish(bool leaving);
  void picked(QDate date);
  void showDate();
  void keepInRange();
  void followAccessibleTexts();

  DateField* m_field;
  QToolButton* m_button;
  DatePopup* m_popup;
  QDate m_date;
  QString m_format;  // empty: the locale's
  bool m_allowEmpty = false;
};

}  // namespace calpanel
