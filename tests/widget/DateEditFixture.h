// A date field in a shown window on a real display, beside a line edit that can take the
// focus, with counters of the field's signals. Keys go to the window's QWindow and presses to
// the windows under them, as the window system delivers them.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "WidgetFixture.h"
#include "calpanel/CalendarPanel.h"
#include "calpanel/DateEdit.h"

namespace dateedittest {

using calpanel::DateEdit;

class DateEditOnX : public testing::Test {
 public:
  DateEditOnX() {
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(other);  // above the field, clear of its popup
    layout->addWidget(edit);
    edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    edit->setDate(QDate(2024, 3, 10));
    window->move(40, 40);
    window->show();
    window->activateWindow();  // no window manager on Xvfb does it
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    edit->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([this] { return edit->lineEdit()->hasFocus(); }));
    // A busy X server without a window manager may take the focus from the window for a
    // moment around the popup, and the field then finishes as a line edit does when its window
    // loses the focus: only ends of editing within the active window are counted.
    QObject::connect(edit, &DateEdit::editingFinished, window, [this] {
      if (window->isActiveWindow()) ++finished.ends;
    });
    changed.clear();  // the signals of setting up
  }
  ~DateEditOnX() override { delete window; }

  QWidget* popup() const { return edit->calendar()->window(); }
  QToolButton* button() const { return edit->findChild<QToolButton*>(); }
  // A key as the window system gives it: to the focus widget, or to the open popup's.
  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), code, modifiers);
  }
  void clickDay(int day) {
    QTest::mouseClick(edit->calendar()->focusProxy(), Qt::LeftButton, {},
                      widgettest::DayCentre(*edit->calendar(), day));
  }
  void open() {
    edit->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup()));
  }
  // Replaces the field's text as typed keys; a character beyond ASCII comes as the text of a
  // key without a key code, as an input method gives it.
  void type(const QString& text) {
    QLineEdit* field = edit->lineEdit();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(field, static_cast<char>(c.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), {});
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), {});
      }
    }
  }
  static void settle() { QCoreApplication::processEvents(); }

  QPointer<QWidget> window = new QWidget;
  DateEdit* edit = new DateEdit;     // owned by the window
  QLineEdit* other = new QLineEdit;  // owned by the window
  QSignalSpy changed{edit, &DateEdit::dateChanged};
  struct {
    int ends = 0;
    int count() const { return ends; }
  } finished;
};

}  // namespace dateedittest
