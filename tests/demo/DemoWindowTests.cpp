// The demo's window on a real X display (run through xvfb-run.sh): what it shows, checked on
// the pixels the X server holds and on the panel's state, and real key presses sent with
// xdotool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "calpanel/vcl/Windows.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "demo/Unit1.h"

namespace {

using Calpnl::TCalenPnl;

// Output of a shell command, its last newline removed.
std::string Shell(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::array<char, 256> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// Pixels of the area that pass the test.
int Count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y));
  return n;
}

// Red text, its antialiased edges included; white text, brighter than the grey face.
bool Reddish(QRgb p) {
  return qRed(p) - std::max(qGreen(p), qBlue(p)) >= 100;
}
bool Whitish(QRgb p) {
  return std::min({qRed(p), qGreen(p), qBlue(p)}) >= 248;
}

// Pixels darker than mid-grey: the ink of black text.
int CountInk(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 96;
  return n;
}

class DemoWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run this through xvfb-run.sh";
    static int argc = 1;
    static char arg0[] = "demo_window_tests";
    static char* argv[] = {arg0, nullptr};
    App = new vcl::TApplication(argc, argv);
    App->Initialize();
    App->CreateForm(TForm1::ClassInfo(), Form1);
    App->ShowMainForm();
    Window = HostWidgetOf(*Form1)->winId();
    Shell("xdotool windowfocus --sync " + std::to_string(Window));
    ASSERT_TRUE(WaitFor([] { return HostWidgetOf(*Form1->CalenPnl1)->hasFocus(); }))
        << "the panel did not get the key focus";
  }
  static void TearDownTestSuite() {
    delete App;
    Form1 = nullptr;
  }

  // The window as the X server holds it.
  static QImage Screen() {
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(Window).toImage().convertToFormat(
        QImage::Format_RGB32);
  }
  static QRect OnForm(vcl::TRect r) {
    const TCalenPnl& p = *Form1->CalenPnl1;
    return QRect(p.GetLeft() + r.Left, p.GetTop() + r.Top, r.Width(), r.Height());
  }
  static QRect Bounds(const vcl::TControl& c) {
    return QRect(c.GetLeft(), c.GetTop(), c.GetWidth(), c.GetHeight());
  }

  static vcl::TApplication* App;
  static WId Window;
};

vcl::TApplication* DemoWindow::App = nullptr;
WId DemoWindow::Window = 0;

TEST_F(DemoWindow, IsCaptionedCalPanel3WithItsIconAndSize) {
  EXPECT_EQ(Shell("xdotool getwindowname " + std::to_string(Window)), "CalPanel3");
  EXPECT_EQ(Shell("xdotool getwindowgeometry " + std::to_string(Window) +
                  " | sed -n 's/^ *Geometry: //p'"),
            "275x237");
  EXPECT_EQ(HostWidgetOf(*Form1)->windowIcon().availableSizes().value(0), QSize(32, 32));
}

TEST_F(DemoWindow, ShowsTheBoldCaptionText) {
  const QImage screen = Screen();
  const QRect area = Bounds(*Form1->Label1).adjusted(0, 0, 20, 2);
  // The same text drawn in the label's face, plain and bold: the screen has the bold's ink.
  auto inkOf = [&](bool bold) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = HostWidgetOf(*Form1)->findChild<QLabel*>()->font();
    font.setBold(bold);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, "GermanDate");
    painter.end();
    return CountInk(image, image.rect());
  };
  const int ink = CountInk(screen, area);
  EXPECT_GT(ink, 0);
  EXPECT_LT(std::abs(ink - inkOf(true)), std::abs(ink - inkOf(false)))
      << "ink " << ink << ", bold " << inkOf(true) << ", plain " << inkOf(false);
}

TEST_F(DemoWindow, ShowsThePanelAtItsPlaceWithItsBevel) {
  TCalenPnl& panel = *Form1->CalenPnl1;
  EXPECT_EQ(Bounds(panel), QRect(8, 28, 250, 177));
  const QImage screen = Screen();
  const QPalette& palette = HostWidgetOf(panel)->palette();
  const QRgb light = palette.color(QPalette::Light).rgb();
  const QRgb dark = palette.color(QPalette::Dark).rgb();
  const QRgb form = screen.pixel(4, 24);
  EXPECT_EQ(screen.pixel(8, 28), light);  // the raised outer bevel
  EXPECT_EQ(screen.pixel(257, 204), dark);
  EXPECT_EQ(screen.pixel(7, 27), form);
  EXPECT_EQ(screen.pixel(258, 205), form);
  EXPECT_NE(light, form);
}

TEST_F(DemoWindow, ShowsTheCurrentMonthTheGermanWayWithWeekNumbers) {
  TCalenPnl& panel = *Form1->CalenPnl1;
  vcl::Word year = 0, month = 0, day = 0;
  vcl::DecodeDate(vcl::Date(), year, month, day);
  EXPECT_EQ(panel.GetYear(), year);
  EXPECT_EQ(panel.GetMonth(), month);

  std::vector<std::string> texts;
  panel.GetCanvas().SetObserver([&](const vcl::TCanvasOp& op) {
    if (op.Kind == vcl::TCanvasOp::TKind::Text) texts.push_back(op.Text);
  });
  panel.Refresh();
  panel.GetCanvas().SetObserver(nullptr);
  const std::string header = vcl::LongMonthNames[month] + " " + std::to_string(year);
  EXPECT_NE(std::find(texts.begin(), texts.end(), header), texts.end()) << header;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "KW"), texts.end());
  // The day header runs Monday to Sunday.
  std::vector<std::string> days;
  for (int i : {2, 3, 4, 5, 6, 7, 1}) days.push_back(vcl::Utf8Left(vcl::ShortDayNames[i], 2));
  auto first = std::find(texts.begin(), texts.end(), days[0]);
  ASSERT_LE(first + 7, texts.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 7), days);

  // The header text stands between the two buttons, which carry the German hints.
  const QImage screen = Screen();
  auto* prev = panel.GetPrevMonthButton();
  auto* next = panel.GetNextMonthButton();
  ASSERT_TRUE(prev->GetVisible() && next->GetVisible());
  const QRect between(8 + prev->GetLeft() + prev->GetWidth() + 1, 28 + prev->GetTop(),
                      next->GetLeft() - prev->GetLeft() - prev->GetWidth() - 2, prev->GetHeight());
  EXPECT_GT(CountInk(screen, between), 20);
  EXPECT_EQ(static_cast<QPushButton*>(HostWidgetOf(*prev))->toolTip(), "Letzter Monat");
  EXPECT_EQ(static_cast<QPushButton*>(HostWidgetOf(*next))->toolTip(),
            QString::fromUtf8("Nächster Monat"));

  // Row 2 lies wholly in the shown month: Saturday in white, Sunday in red, a weekday (not the
  // selected one) black. Inside the cells' outer ring, where a selection draws its frame.
  auto inside = [&](int index) {
    return OnForm(panel.GetRectFromIndex(index)).adjusted(1, 1, -1, -1);
  };
  const QRect saturday = inside(13);
  const QRect sunday = inside(14);
  const QRect weekday = inside(panel.GetCurIndex() == 10 ? 11 : 10);
  EXPECT_GT(Count(screen, sunday, Reddish), 5);
  EXPECT_EQ(Count(screen, sunday, Whitish), 0);
  EXPECT_GT(Count(screen, saturday, Whitish), 5);
  EXPECT_EQ(Count(screen, saturday, Reddish), 0);
  EXPECT_EQ(Count(screen, weekday, Reddish), 0);
  EXPECT_EQ(Count(screen, weekday, Whitish), 0);
  EXPECT_GT(CountInk(screen, weekday), 3);
}

TEST_F(DemoWindow, RealKeysMoveTheSelection) {
  TCalenPnl& panel = *Form1->CalenPnl1;
  auto press = [&](const char* key) {
    const vcl::TDateTime before = panel.GetCalendarDate();
    Shell(std::string("xdotool key ") + key);
    return WaitFor([&] { return panel.GetCalendarDate() != before; })
               ? static_cast<int>(panel.GetCalendarDate() - before)
               : 0;
  };
  // A week within the shown month: only the old and the new cell change on the screen.
  const bool early = panel.GetDay() <= 20;
  const int oldIndex = panel.GetCurIndex();
  const QImage before = Screen();
  EXPECT_EQ(press(early ? "Down" : "Up"), early ? 7 : -7);
  const int newIndex = panel.GetCurIndex();
  EXPECT_EQ(newIndex, oldIndex + (early ? 7 : -7));
  ASSERT_TRUE(WaitFor([&] { return Screen() != before; }));
  const QImage after = Screen();
  const QRect cells =
      OnForm(panel.GetRectFromIndex(oldIndex)) | OnForm(panel.GetRectFromIndex(newIndex));
  int changedOutside = 0, changedInside = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y))
        ++(cells.contains(x, y) ? changedInside : changedOutside);
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, 0);

  EXPECT_EQ(press("Left"), -1);
  EXPECT_EQ(press("Right"), 1);
  const int monthBefore = panel.GetMonth();
  EXPECT_NE(press("Next"), 0);  // Page Down: a month on
  EXPECT_EQ(panel.GetMonth(), monthBefore % 12 + 1);
  EXPECT_NE(press("Prior"), 0);
  EXPECT_EQ(panel.GetMonth(), monthBefore);
  const int yearBefore = panel.GetYear();
  EXPECT_NE(press("End"), 0);  // a year back
  EXPECT_EQ(panel.GetYear(), yearBefore - 1);
  EXPECT_NE(press("Home"), 0);
  EXPECT_EQ(panel.GetYear(), yearBefore);
}

}  // namespace
