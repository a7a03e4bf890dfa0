// A calendar panel with a window, fixed locale names and a known colour scheme, for the tests
// of layout and painting; and a recorder of the operations on its canvas.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <vector>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/HostWidget.h"

namespace painttest {

using namespace Calpnl;
using namespace vcl;

// The system colours of the scheme the panels get: every one distinct.
inline constexpr TColor Face = RGB(212, 208, 200);
inline constexpr TColor Shadow = RGB(128, 120, 112);
inline constexpr TColor Highlight = RGB(250, 248, 240);

// Records every canvas operation while it lives.
class TRecorder {
 public:
  explicit TRecorder(TCanvas& canvas) : FCanvas(canvas) {
    canvas.SetObserver([this](const TCanvasOp& op) { Ops.push_back(op); });
  }
  ~TRecorder() { FCanvas.SetObserver(nullptr); }
  TRecorder(const TRecorder&) = delete;
  TRecorder& operator=(const TRecorder&) = delete;

  std::vector<TCanvasOp> Of(TCanvasOp::TKind kind) const {
    std::vector<TCanvasOp> found;
    for (const TCanvasOp& op : Ops)
      if (op.Kind == kind) found.push_back(op);
    return found;
  }
  // The first text drawn in exactly that rectangle, or nullptr.
  const TCanvasOp* TextIn(const TRect& rect) const {
    for (const TCanvasOp& op : Ops)
      if (op.Kind == TCanvasOp::TKind::Text && op.Rect == rect) return &op;
    return nullptr;
  }
  std::vector<TCanvasOp> Ops;

 private:
  TCanvas& FCanvas;
};

struct TPanelSetup {
  int Width = 250;
  int Height = 177;
  bool ShowDate = true;
  bool ShowWeeks = true;
  bool GermanDate = false;
  int Year = 2024, Month = 3, Day = 20;
};

// English names in fixed tables (the panel copies the day names when it is made); tests may
// change them before MakePanel. Everything is put back afterwards.
class PanelTest : public testing::Test {
 protected:
  PanelTest() {
    const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int i = 1; i <= 7; ++i) ShortDayNames[i] = days[i - 1];
    for (int i = 1; i <= 12; ++i) {
      LongMonthNames[i] = months[i - 1];
      ShortMonthNames[i] = std::string(months[i - 1]).substr(0, 3);
    }
  }
  ~PanelTest() override {
    panel.reset();
    ShortDayNames = FDays;
    ShortMonthNames = FShortMonths;
    LongMonthNames = FLongMonths;
  }

  // A panel with its window and the colour scheme above, painted once.
  TCalenPnl& MakePanel(const TPanelSetup& s = {}) {
    panel = std::make_unique<TCalenPnl>(nullptr);
    panel->SetBounds(0, 0, s.Width, s.Height);
    panel->SetShowDate(s.ShowDate);
    panel->SetShowWeeks(s.ShowWeeks);
    panel->SetGermanDate(s.GermanDate);
    panel->SetCalendarDate(EncodeDate(static_cast<Word>(s.Year), static_cast<Word>(s.Month),
                                      static_cast<Word>(s.Day)));
    QPalette palette = HostWidgetOf(*panel)->palette();
    palette.setColor(QPalette::Button, ToQColor(Face));
    palette.setColor(QPalette::Dark, ToQColor(Shadow));
    palette.setColor(QPalette::Light, ToQColor(Highlight));
    HostWidgetOf(*panel)->setPalette(palette);
    panel->Refresh();
    return *panel;
  }

  // Paints the panel again and returns what it drew.
  std::vector<TCanvasOp> PaintRecorded() {
    TRecorder recorder(panel->GetCanvas());
    panel->Refresh();
    return recorder.Ops;
  }

  TColor Pixel(int x, int y) { return panel->GetCanvas().GetPixel(x, y); }

  // Every pixel of the surface, row by row.
  std::vector<TColor> Pixels() {
    std::vector<TColor> all;
    for (int y = 0; y < panel->GetHeight(); ++y)
      for (int x = 0; x < panel->GetWidth(); ++x) all.push_back(Pixel(x, y));
    return all;
  }

  std::unique_ptr<TCalenPnl> panel;

 private:
  const TIndexed<std::string, 1, 7> FDays = ShortDayNames;
  const TIndexed<std::string, 1, 12> FShortMonths = ShortMonthNames;
  const TIndexed<std::string, 1, 12> FLongMonths = LongMonthNames;
};

}  // namespace painttest
