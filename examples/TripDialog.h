// A dialog to plan a trip with two date fields: the first day, and the last day, which may be
// left open and is never before the first. OK and Cancel.
#pragma once

#include <QDialog>

namespace calpanel {
class DateEdit;
}

class TripDialog : public QDialog {
 public:
  explicit TripDialog(QWidget* parent = nullptr);

  calpanel::DateEdit* firstDay() const { return FFirst; }
  calpanel::DateEdit* lastDay() const { return FLast; }

 private:
  calpanel::DateEdit* FFirst;
  calpanel::DateEdit* FLast;
};
