// The item in a QGuiApplication program (no QApplication, no widgets), at the window's device
// pixel ratio (this program runs at 1, 1.5 and 2 by QT_SCALE_FACTOR): what the window shows of
// the item is the panel's surface pixel for pixel, so nothing is left unpainted and nothing is
// blurred by scaling; and items made and destroyed a thousand times leave the heap as it was.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Canvas.h"
#include "tests/common/FindRole.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct TSize {
  const char* Name;
  int Width, Height;
  bool ShowDate;
};

constexpr TSize Sizes[] = {
    {"Default", 160, 160, false},
    {"WideWithHeader", 233, 197, true},
    {"Large", 401, 300, true},
};

class TQuickFixture : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral(CALPANEL_QML_DIR));
    window.setColor(QColor(1, 254, 3));  // a colour that the panel never paints
    window.resize(500, 400);
  }
  // A CalendarPanel made from QML on the window, at (7, 5) so that its pixels are not those
  // of the window's corner.
  QQuickItem* Make(const QByteArray& properties) {
    QQmlComponent component(&engine);
    component.setData("import CalendarPanel\nCalendarPanel { x: 7; y: 5; " + properties + " }",
                      QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    EXPECT_TRUE(item) << component.errorString().toStdString();
    if (item) item->setParentItem(window.contentItem());
    return item;
  }
  QQmlEngine engine;
  QQuickWindow window;
};

class QuickItem : public TQuickFixture, public testing::WithParamInterface<TSize> {};

const QImage& SurfaceOf(QQuickItem& item) {
  auto* calendar = qobject_cast<calpanel::quick::CalendarPanel*>(&item);
  return vcl::CanvasImplOf(calendar->panel()->GetCanvas()).Surface();
}

TEST_P(QuickItem, WindowShowsTheSurfacePixelForPixel) {
  const TSize& s = GetParam();
  QQuickItem* item = Make(QByteArray("width: ") + QByteArray::number(s.Width) +
                          "; height: " + QByteArray::number(s.Height) +
                          "; showDate: " + (s.ShowDate ? "true" : "false"));
  ASSERT_TRUE(item);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = window.effectiveDevicePixelRatio();
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  EXPECT_EQ(ratio, factor ? std::atof(factor) : 1.0);
  const QImage& surface = SurfaceOf(*item);
  ASSERT_EQ(surface.size(), QSize(qRound(s.Width * ratio), qRound(s.Height * ratio)));
  const QPoint at(qRound(7 * ratio), qRound(5 * ratio));
  // The month buttons are drawn over the surface.
  const Calpnl::TCalenPnl& panel = *qobject_cast<calpanel::quick::CalendarPanel*>(item)->panel();
  QRegion buttons;
  for (const vcl::TRect& r : {panel.GetLeftButtonRect(), panel.GetRightButtonRect()})
    if (s.ShowDate)
      buttons += vcl::TDeviceScale(ratio).Rect(QRect(r.Left, r.Top, r.Width(), r.Height()));
  int differing = 0;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      differing +=
          !buttons.contains(QPoint(x, y)) && shown.pixel(at + QPoint(x, y)) != surface.pixel(x, y);
  EXPECT_EQ(differing, 0) << "of " << surface.width() * surface.height() << " pixels";
  delete item;
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuickItem, testing::ValuesIn(Sizes),
                         [](const auto& info) { return std::string(info.param.Name); });

// A slot that destroys the item, connected to either signal, ends what raised it cleanly. (Not
// for taps: Qt Quick's delivery of a press reads the item after its handler, so a slot there
// must use deleteLater, as QML's destroy() does.)
enum class TTrigger { Key, Setter };
using TDateSignal = void (calpanel::quick::CalendarPanel::*)(QDate);
struct TDestroyingSlot {
  const char* Name;
  TTrigger Trigger;
  TDateSignal Signal;
};

const TDestroyingSlot DestroyingSlots[] = {
    {"KeyOnSelectedDateChanged", TTrigger::Key,
     &calpanel::quick::CalendarPanel::selectedDateChanged},
    {"SetterOnSelectedDateChanged", TTrigger::Setter,
     &calpanel::quick::CalendarPanel::selectedDateChanged},
    {"SetterOnDateChanged", TTrigger::Setter, &calpanel::quick::CalendarPanel::dateChanged},
};

class DestroyingSlot : public TQuickFixture, public testing::WithParamInterface<TDestroyingSlot> {};

TEST_P(DestroyingSlot, EndsWhatRaisedItCleanly) {
  const TDestroyingSlot& d = GetParam();
  auto* item = qobject_cast<calpanel::quick::CalendarPanel*>(Make("width: 160; height: 160"));
  ASSERT_TRUE(item);
  item->setSelectedDate(QDate(2024, 3, 10));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  item->forceActiveFocus();
  const QPointer<QQuickItem> alive(item);
  QObject::connect(item, d.Signal, [item] { delete item; });
  switch (d.Trigger) {
    case TTrigger::Key:
      QTest::keyClick(&window, Qt::Key_Right);
      break;
    case TTrigger::Setter:
      item->setSelectedDate(QDate(2025, 1, 1));
      break;
  }
  EXPECT_TRUE(alive.isNull()) << "the slot ran";
}

INSTANTIATE_TEST_SUITE_P(Triggers, DestroyingSlot, testing::ValuesIn(DestroyingSlots),
                         [](const auto& info) { return std::string(info.param.Name); });

// The window's accessible tree holds the item as the panel's table, as the widget's tree does:
// its caption, week rows, named day cells at their places on the screen, the selected day, and
// a press on a cell that selects its day.
class QuickAccessibility : public TQuickFixture {
 protected:
  QuickAccessibility() { vcl::LongMonthNames[3] = "March"; }
  ~QuickAccessibility() override { vcl::LongMonthNames = FMonths; }

 private:
  const vcl::TIndexed<std::string, 1, 12> FMonths = vcl::LongMonthNames;
};

TEST_F(QuickAccessibility, TheWindowHoldsTheItemAsThePanelsTable) {
  auto* item = qobject_cast<calpanel::quick::CalendarPanel*>(Make("width: 200; height: 180"));
  ASSERT_TRUE(item);
  item->setSelectedDate(QDate(2024, 3, 10));
  item->setShowWeeks(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
  ASSERT_TRUE(root);
  QAccessibleInterface* table = FindRole(root, QAccessible::Table);
  ASSERT_TRUE(table) << "no table in the window's tree";
  EXPECT_EQ(table->object(), item);
  EXPECT_EQ(table->parent(), root);
  EXPECT_EQ(table->text(QAccessible::Name), "March 2024");
  ASSERT_TRUE(table->tableInterface());
  EXPECT_EQ(table->tableInterface()->rowDescription(0), "CW 9");
  int cells = 0;
  for (int i = 0; i < table->childCount(); ++i) {
    QAccessibleInterface* cell = table->child(i);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(table->indexOfChild(cell), i);
    cells += cell->role() == QAccessible::Cell;
  }
  EXPECT_EQ(cells, 42) << "March 2024 with its neighbours' days";

  item->setSelectedDate(QDate(2024, 3, 21));
  const QList<QAccessibleInterface*> selected = table->tableInterface()->selectedCells();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0]->text(QAccessible::Name), "Thursday, 21 March 2024");
  const QRect itemOnScreen(item->mapToGlobal(QPointF(0, 0)).toPoint(), QSize(200, 180));
  EXPECT_TRUE(itemOnScreen.contains(selected[0]->rect())) << "the cell lies on the item";
  EXPECT_EQ(table->childAt(selected[0]->rect().center().x(), selected[0]->rect().center().y()),
            selected[0]);

  item->setDateDecoration(QDate(2024, 3, 21), {{"description", "Closed"}});
  EXPECT_TRUE(selected[0]->text(QAccessible::Description).contains("Closed"));

  item->forceActiveFocus();
  EXPECT_EQ(table->focusChild(), selected[0]) << "the selected day has the keys";
  QAccessibleInterface* other = table->tableInterface()->cellAt(1, 2);  // Tuesday 5 March
  ASSERT_TRUE(other && other->actionInterface());
  other->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(item->selectedDate(), QDate(2024, 3, 5));
  delete item;
}

// The item's locale names the table, its day names and its cells; a reset brings back the
// program's default.
TEST_F(QuickAccessibility, NamesFollowTheItemsLocale) {
  auto* item = qobject_cast<calpanel::quick::CalendarPanel*>(Make("width: 200; height: 180"));
  ASSERT_TRUE(item);
  item->setSelectedDate(QDate(2024, 3, 21));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QAccessibleInterface* table =
      FindRole(QAccessible::queryAccessibleInterface(&window), QAccessible::Table);
  ASSERT_TRUE(table && table->tableInterface());
  item->setLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(table->text(QAccessible::Name), "März 2024");
  EXPECT_EQ(table->tableInterface()->columnDescription(0), "Sonntag");
  const QList<QAccessibleInterface*> selected = table->tableInterface()->selectedCells();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0]->text(QAccessible::Name), "Donnerstag, 21. März 2024");
  item->resetLocale();
  EXPECT_EQ(table->text(QAccessible::Name), "March 2024");
  delete item;
}

// The events that reach assistive technology, as (type, name of the object).
std::vector<std::pair<QAccessible::Event, QString>>* Sent = nullptr;

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (Sent && iface) Sent->emplace_back(event->type(), iface->text(QAccessible::Name));
}

// What the item tells assistive technology as its date moves, as the widget does: a move in the
// month is the focus and the selection of the new day; another month is a new model and name.
// Qt sends them only with its bridge on the accessibility bus (tests/common/a11y-bus.sh).
class QuickAccessibleEvents : public QuickAccessibility {
 protected:
  void SetUp() override {
    item = qobject_cast<calpanel::quick::CalendarPanel*>(Make("width: 200; height: 180"));
    ASSERT_TRUE(item);
    item->setSelectedDate(QDate(2024, 3, 20));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The bridge switches itself on once it has found the bus that a11y-bus.sh starts.
    const bool onTheBus = std::getenv("CALPANEL_A11Y_BUS");
    if (onTheBus) (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    if (!QAccessible::isActive()) {
      if (onTheBus) FAIL() << "Qt's accessibility bridge did not start";
      GTEST_SKIP() << "no accessibility bridge is active";
    }
    item->forceActiveFocus();
    ASSERT_TRUE(QAccessible::queryAccessibleInterface(item));
    Sent = &sent;
    previous = QAccessible::installUpdateHandler(Record);
  }
  void TearDown() override {
    if (Sent) QAccessible::installUpdateHandler(previous);
    Sent = nullptr;
    delete item;
  }
  calpanel::quick::CalendarPanel* item = nullptr;
  std::vector<std::pair<QAccessible::Event, QString>> sent;
  QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(QuickAccessibleEvents, MovesSendTheFocusSelectionAndModelAsTheWidgetDoes) {
  using TSent = std::vector<std::pair<QAccessible::Event, QString>>;
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(sent, (TSent{{QAccessible::Focus, "Thursday, 21 March 2024"},
                         {QAccessible::Selection, "Thursday, 21 March 2024"}}));
  sent.clear();
  QTest::keyClick(&window, Qt::Key_PageDown);
  EXPECT_EQ(sent, (TSent{{QAccessible::TableModelChanged, "April 2024"},
                         {QAccessible::NameChanged, "April 2024"},
                         {QAccessible::Focus, "Sunday, 21 April 2024"},
                         {QAccessible::Selection, "Sunday, 21 April 2024"}}));
  sent.clear();
  item->setFocus(false);
  item->setSelectedDate(QDate(2024, 4, 5));
  EXPECT_EQ(sent, (TSent{{QAccessible::Selection, "Friday, 5 April 2024"}}))
      << "no focus event without the keys";
}

// A double click as the window system gives it (the second press marked as making one) in the
// modes that take dates: one activation, a click per press, and no second date change.
class QuickDoubleClick : public TQuickFixture, public testing::WithParamInterface<int> {};

TEST_P(QuickDoubleClick, ActivatesOnceWithoutASecondChange) {
  auto* item = qobject_cast<calpanel::quick::CalendarPanel*>(Make("width: 210; height: 210"));
  ASSERT_TRUE(item);
  item->setSelectedDate(QDate(2024, 3, 10));
  item->setSelectionMode(static_cast<calpanel::quick::CalendarPanel::SelectionMode>(GetParam()));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QList<QDate> clicked, activated, changed;
  QObject::connect(item, &calpanel::quick::CalendarPanel::clicked,
                   [&](QDate date) { clicked << date; });
  QObject::connect(item, &calpanel::quick::CalendarPanel::activated,
                   [&](QDate date) { activated << date; });
  QObject::connect(item, &calpanel::quick::CalendarPanel::dateChanged,
                   [&](QDate date) { changed << date; });
  // Wednesday 13 March: the fourth column of the grid's third row, below the day names.
  const QPoint cell = item->mapToScene(QPointF(3.5 * 30, 3.5 * 30)).toPoint();
  QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, cell);
  const QDate day(2024, 3, 13);
  EXPECT_EQ(clicked, (QList<QDate>{day, day}));
  EXPECT_EQ(activated, (QList<QDate>{day}));
  EXPECT_EQ(changed, (QList<QDate>{day}));
  delete item;
}

INSTANTIATE_TEST_SUITE_P(Modes, QuickDoubleClick,
                         testing::Values(calpanel::quick::CalendarPanel::SingleSelection,
                                         calpanel::quick::CalendarPanel::RangeSelection),
                         [](const auto& info) {
                           return info.param == calpanel::quick::CalendarPanel::RangeSelection
                                      ? std::string("Range")
                                      : std::string("Single");
                         });

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(QuickItemLifetime, AThousandItemsLeaveTheHeapAsItWas) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral(CALPANEL_QML_DIR));
  QQuickWindow window;
  QQmlComponent component(&engine);
  component.setData("import CalendarPanel\nCalendarPanel { showDate: true }", QUrl());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto cycle = [&](int count) {
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<QObject> object(component.create());
      auto* item = qobject_cast<QQuickItem*>(object.get());
      ASSERT_TRUE(item) << component.errorString().toStdString();
      item->setParentItem(window.contentItem());
      if (i % 100 == 0) QTest::qWait(1);  // let the scene graph take some of them
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  cycle(1000);  // caches and the scene graph's pools fill first
  const std::size_t before = HeapInUse();
  cycle(1000);
  const std::size_t after = HeapInUse();
  EXPECT_LT(after, before + 256 * 1024) << "before " << before << ", after " << after;
}

// Each frame after a key shows a new picture of the surface and of the month buttons; the
// pictures of the frames before go.
TEST(QuickItemLifetime, FramesAfterKeysLeaveTheHeapAsItWas) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral(CALPANEL_QML_DIR));
  QQuickWindow window;
  int frames = 0;
  QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
  QQmlComponent component(&engine);
  component.setData("import CalendarPanel\nCalendarPanel { showDate: true; focus: true }", QUrl());
  std::unique_ptr<QObject> object(component.create());
  auto* item = qobject_cast<QQuickItem*>(object.get());
  ASSERT_TRUE(item) << component.errorString().toStdString();
  item->setParentItem(window.contentItem());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  item->forceActiveFocus();
  const auto moves = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const int before = frames;
      QTest::keyClick(&window, i % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
      ASSERT_TRUE(QTest::qWaitFor([&] { return frames > before; }, 1000)) << "no frame";
    }
  };
  moves(20);
  const std::size_t before = HeapInUse();
  moves(100);
  const std::size_t after = HeapInUse();
  EXPECT_LT(after, before + 256 * 1024) << "before " << before << ", after " << after;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
