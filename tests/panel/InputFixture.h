// A calendar panel with a window for the input tests, and probes that count what an input did:
// warning beeps, date-change events, full repaints and the cells drawn outside a paint.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"
#include "tests/common/BeepCounter.h"
#include "tests/common/CountingPanel.h"

namespace inputtest {

using namespace Calpnl;
using namespace vcl;
using testutil::TCountingPanel;
using testutil::TYmd;

inline TDateTime Serial(const TYmd& d) {
  return EncodeDate(static_cast<Word>(d.Year), static_cast<Word>(d.Month),
                    static_cast<Word>(d.Day));
}

// What the panel did while the probe watched.
class TInputProbe {
 public:
  explicit TInputProbe(TCountingPanel& panel) : FPanel(panel) {
    panel.GetCanvas().SetObserver([this](const TCanvasOp& op) {
      if (!FPanel.InPaint()) Drawn.push_back(op);
    });
    panel.SetOnDateChange([this](TObject* sender) {
      EXPECT_EQ(sender, &FPanel);
      EventDates.push_back(FPanel.Selected());
      EventPaints.push_back(FPanel.Paints);
    });
    FPanel.Paints = 0;
  }
  ~TInputProbe() {
    FPanel.GetCanvas().SetObserver(nullptr);
    FPanel.SetOnDateChange(nullptr);
  }
  TInputProbe(const TInputProbe&) = delete;
  TInputProbe& operator=(const TInputProbe&) = delete;

  void Clear() {
    FBeeps.count = 0;
    Drawn.clear();
    EventDates.clear();
    EventPaints.clear();
    FPanel.Paints = 0;
  }
  int Beeps() const { return FBeeps.count; }
  int Events() const { return static_cast<int>(EventDates.size()); }
  // The rectangles that texts were drawn in outside a paint.
  std::set<std::tuple<int, int, int, int>> TextRects() const {
    std::set<std::tuple<int, int, int, int>> rects;
    for (const TCanvasOp& op : Drawn)
      if (op.Kind == TCanvasOp::TKind::Text)
        rects.insert({op.Rect.Left, op.Rect.Top, op.Rect.Right, op.Rect.Bottom});
    return rects;
  }
  // Whether a bold text has been drawn in the cell outside a paint.
  bool DrewBold(int index) const {
    const TRect rect = FPanel.GetRectFromIndex(index);
    for (const TCanvasOp& op : Drawn)
      if (op.Kind == TCanvasOp::TKind::Text && op.Rect == rect && op.Style.Contains(fsBold))
        return true;
    return false;
  }

  std::vector<TCanvasOp> Drawn;
  std::vector<TYmd> EventDates;  // the date each OnDateChange saw
  std::vector<int> EventPaints;  // the full repaints done before each OnDateChange

 private:
  TCountingPanel& FPanel;
  testutil::BeepCounter FBeeps;
};

inline std::tuple<int, int, int, int> RectKey(const TRect& r) {
  return {r.Left, r.Top, r.Right, r.Bottom};
}

// How an input redrew the panel: not at all, the old and the new selected cell, or all of it.
enum class TRedraw { None, TwoCells, Whole };

inline const char* Name(TRedraw r) {
  return r == TRedraw::None ? "none" : r == TRedraw::TwoCells ? "two cells" : "whole panel";
}

// TwoCells means: no paint, and texts drawn in exactly the cells oldIndex and newIndex.
inline void ExpectRedraw(const TCountingPanel& panel, const TInputProbe& probe, TRedraw expected,
                         int oldIndex, int newIndex) {
  switch (expected) {
    case TRedraw::None:
      EXPECT_EQ(panel.Paints, 0);
      EXPECT_TRUE(probe.Drawn.empty());
      break;
    case TRedraw::TwoCells:
      EXPECT_EQ(panel.Paints, 0);
      EXPECT_EQ(probe.TextRects(), (std::set{RectKey(panel.GetRectFromIndex(oldIndex)),
                                             RectKey(panel.GetRectFromIndex(newIndex))}));
      EXPECT_TRUE(probe.DrewBold(newIndex));
      break;
    case TRedraw::Whole:
      EXPECT_EQ(panel.Paints, 1);
      EXPECT_TRUE(probe.Drawn.empty());
      break;
  }
}

struct TPanelOptions {
  bool GermanDate = false;
  bool ShowWeeks = true;
  bool ShowDate = true;
  int Width = 250, Height = 177;
};

// Selects a date as a program does, and paints, so that CurIndex and the layout are current.
inline void Select(TCountingPanel& panel, const TYmd& date) {
  panel.SetCalendarDate(Serial(date));
  panel.Refresh();
}

// A panel with its window, painted once, showing the given date.
inline std::unique_ptr<TCountingPanel> MakePanel(const TYmd& date, const TPanelOptions& o = {}) {
  auto panel = std::make_unique<TCountingPanel>(nullptr);
  panel->HandleNeeded();
  panel->SetBounds(0, 0, o.Width, o.Height);
  panel->SetGermanDate(o.GermanDate);
  panel->SetShowWeeks(o.ShowWeeks);
  panel->SetShowDate(o.ShowDate);
  Select(*panel, date);
  return panel;
}

}  // namespace inputtest
