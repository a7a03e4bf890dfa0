// The cost of painting the calendar panel: a full paint beside the toolkit's own calendar
// widget of the same size and beside its floor, one with a range's band, a paint after a month
// change, the two-cell redraw after a move within the month, and a panel made, painted once and
// destroyed beside the widget.
#include <benchmark/benchmark.h>

#include <QCalendarWidget>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Accessibility.h"
#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Windows.h"
#include "calpanel/vcl/qt/Canvas.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/TextCache.h"

namespace {

// The 250 x 177 panel with the month header and the week column, on 10 March 2024.
std::unique_ptr<Calpnl::TCalenPnl> MakePanel() {
  auto panel = std::make_unique<Calpnl::TCalenPnl>(nullptr);
  panel->SetBounds(0, 0, 250, 177);
  panel->SetShowDate(true);
  panel->SetShowWeeks(true);
  panel->SetCalendarDate(vcl::EncodeDate(2024, 3, 10));
  panel->HandleNeeded();
  panel->PaintSurface();
  return panel;
}

// Each iteration is one paint as a paint event makes it: the painter begins and ends.
void BM_PanelFullPaint(benchmark::State& state) {
  const auto panel = MakePanel();
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  for (auto _ : state) {
    panel->PaintSurface();
    canvas.Flush();
  }
}
BENCHMARK(BM_PanelFullPaint);

// The same paint with a range of three weeks selected: its band across four rows, its ends.
void BM_PanelFullPaintWithRange(benchmark::State& state) {
  const auto panel = MakePanel();
  panel->SetSelectionMode(Calpnl::TSelectionMode::smRange);
  panel->SetSelectedRange(vcl::EncodeDate(2024, 3, 6), vcl::EncodeDate(2024, 3, 27));
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  for (auto _ : state) {
    panel->PaintSurface();
    canvas.Flush();
  }
}
BENCHMARK(BM_PanelFullPaintWithRange);

// The same paint with the tallest font the limits allow (argument 1), also with the widest
// frame (2), or with the default ones (0): tall lines are drawn clipped without being probed,
// and the frame stops at half the panel, so the cost stays near the ordinary paint's.
void BM_PanelFullPaintAtLimits(benchmark::State& state) {
  const auto panel = MakePanel();
  const int frame = state.range(0) == 2 ? vcl::MaxFrameWidth : 1;
  panel->SetBorderWidth(frame);
  panel->SetBevelWidth(frame);
  panel->GetFont().SetHeight(state.range(0) ? -vcl::MaxExtent : -11);
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  for (auto _ : state) {
    panel->PaintSurface();
    canvas.Flush();
  }
}
BENCHMARK(BM_PanelFullPaintAtLimits)->Arg(0)->Arg(1)->Arg(2);

// The largest panel, 8192 pixels square, at its widest frame: the fill of its surface.
void BM_LargestPanelPaint(benchmark::State& state) {
  const auto panel = MakePanel();
  panel->SetBounds(0, 0, vcl::MaxExtent, vcl::MaxExtent);
  panel->SetBevelWidth(vcl::MaxFrameWidth);
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  panel->PaintSurface();
  for (auto _ : state) {
    panel->PaintSurface();
    canvas.Flush();
  }
}
BENCHMARK(BM_LargestPanelPaint)->Unit(benchmark::kMillisecond);

// The floor of a full paint: one fill of the client area and a copy of each text the paint
// shows, ready drawn, to the place the paint puts it.
class TPaintFloor {
 public:
  explicit TPaintFloor(Calpnl::TCalenPnl& panel) {
    vcl::TCanvas& canvas = panel.GetCanvas();
    const vcl::TCanvasImpl& impl = vcl::CanvasImplOf(canvas);
    const vcl::TDeviceScale scale = impl.Scale();
    FTarget = QImage(scale.Size(panel.GetWidth(), panel.GetHeight()), QImage::Format_RGB32);
    const QPalette palette = vcl::HostWidgetOf(panel)->palette();
    FFace = vcl::ResolveColor(vcl::clBtnFace, palette).rgba();
    std::vector<vcl::TCanvasOp> texts;
    canvas.SetObserver([&](const vcl::TCanvasOp& op) {
      if (op.Kind == vcl::TCanvasOp::TKind::Text) texts.push_back(op);
    });
    panel.PaintSurface();
    canvas.SetObserver({});
    canvas.Backend().Flush();
    vcl::TTextCache& cache = vcl::TTextCache::Shared();
    for (const vcl::TCanvasOp& op : texts) {
      vcl::TFont font;
      font.Assign(panel.GetFont());
      font.SetStyle(op.Style);
      const vcl::TFontFace& face = cache.Face(font, scale);
      vcl::TLaidText& laid = cache.Lay(face, op.Text);
      const int w = laid.Width, h = face.Ascent + face.Descent;
      const vcl::TRect& r = op.Rect;
      const int x = op.Flags & vcl::DT_CENTER ? (r.Left + r.Right - w) / 2 : r.Left;
      const int y = op.Flags & vcl::DT_VCENTER ? r.Top + (r.Bottom - r.Top) / 2 - h / 2 : r.Top;
      const QRect box = scale.Rect(QRect(x, y, w, h)) & FTarget.rect();
      if (box.isEmpty()) continue;
      FTexts.push_back(
          {cache.Tile(face, laid, QRect(QPoint(), box.size()), vcl::ResolveColor(op.Color, palette),
                      vcl::ResolveColor(op.BrushColor, palette)),
           box.topLeft()});
    }
  }
  void Paint() {
    const auto stride = static_cast<std::size_t>(FTarget.bytesPerLine()) / sizeof(QRgb);
    auto* pixels = reinterpret_cast<QRgb*>(FTarget.bits());
    std::fill_n(pixels, stride * static_cast<std::size_t>(FTarget.height()), FFace);
    for (const TText& t : FTexts) {
      const auto bytes = static_cast<std::size_t>(t.Tile.width()) * sizeof(QRgb);
      QRgb* row =
          pixels + static_cast<std::size_t>(t.At.y()) * stride + static_cast<std::size_t>(t.At.x());
      const uchar* source = t.Tile.constBits();
      const auto sourceStride = static_cast<std::size_t>(t.Tile.bytesPerLine());
      for (int y = 0; y < t.Tile.height(); ++y, row += stride, source += sourceStride)
        std::memcpy(row, source, bytes);
    }
    benchmark::DoNotOptimize(pixels);
    benchmark::ClobberMemory();
  }
  std::size_t Texts() const { return FTexts.size(); }

 private:
  struct TText {
    QImage Tile;
    QPoint At;
  };
  QImage FTarget;
  QRgb FFace = 0;
  std::vector<TText> FTexts;
};

// The warm full paint and its floor in turn, a batch of each per iteration; the time is the
// paint's, the counters give both medians and their ratio.
void BM_PanelFullPaintAgainstFloor(benchmark::State& state) {
  const auto panel = MakePanel();
  TPaintFloor floor(*panel);
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  constexpr int Batch = 32;
  using Clock = std::chrono::steady_clock;
  std::vector<double> paints, floors;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < Batch; ++i) floor.Paint();
    const auto t1 = Clock::now();
    for (int i = 0; i < Batch; ++i) {
      panel->PaintSurface();
      canvas.Flush();
    }
    const auto t2 = Clock::now();
    floors.push_back(std::chrono::duration<double>(t1 - t0).count() / Batch);
    paints.push_back(std::chrono::duration<double>(t2 - t1).count() / Batch);
    state.SetIterationTime(paints.back());
  }
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  state.counters["floor_ns"] = median(floors) * 1e9;
  state.counters["paint_ns"] = median(paints) * 1e9;
  state.counters["ratio"] = median(paints) / median(floors);
  state.counters["texts"] = static_cast<double>(floor.Texts());
}
BENCHMARK(BM_PanelFullPaintAgainstFloor)->UseManualTime()->Iterations(300);

void BM_CalendarWidgetRender(benchmark::State& state) {
  QCalendarWidget widget;
  widget.resize(250, 177);
  widget.setSelectedDate(QDate(2024, 3, 10));
  QImage image(250, 177, QImage::Format_RGB32);
  widget.render(&image);
  for (auto _ : state) widget.render(&image);
}
BENCHMARK(BM_CalendarWidgetRender);

// One move by a day, forward and back in turn, and the redraw of the two cells it changes.
void BM_FocusFrameTwoCells(benchmark::State& state) {
  const auto panel = MakePanel();
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  int step = 1;
  for (auto _ : state) {
    panel->SetDate(step);
    panel->DrawFocusFrame(panel->GetCurIndex());
    canvas.Flush();
    step = -step;
  }
}
BENCHMARK(BM_FocusFrameTwoCells);

// The arrow keys as the user presses them within a month: Right and Left in turn, each a move
// by a day and the redraw of its two cells.
void BM_ArrowKeyWithinMonth(benchmark::State& state) {
  const auto panel = MakePanel();
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  vcl::Word next = vcl::VK_RIGHT;
  for (auto _ : state) {
    vcl::Word key = next;
    panel->KeyDown(key, {});
    canvas.Flush();
    next = next == vcl::VK_RIGHT ? vcl::VK_LEFT : vcl::VK_RIGHT;
  }
}
BENCHMARK(BM_ArrowKeyWithinMonth);

// Home and End in turn from 1 March 2024: year moves with the leap-day correction, each with
// its grid rebuild and repaint.
void BM_YearKeys(benchmark::State& state) {
  const auto panel = MakePanel();
  panel->SetCalendarDate(vcl::EncodeDate(2024, 3, 1));
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  vcl::Word next = vcl::VK_END;
  for (auto _ : state) {
    vcl::Word key = next;
    panel->KeyDown(key, {});
    canvas.Flush();
    next = next == vcl::VK_END ? vcl::VK_HOME : vcl::VK_END;
  }
}
BENCHMARK(BM_YearKeys);

// Page Down walks on through the months, so that each paint shows a month header not drawn before
// (the cache of texts sees each only once), and start again at 0001 after 9999.
void StartAgainAfterTheLastMonth(benchmark::State& state, Calpnl::TCalenPnl& panel) {
  if (panel.GetYear() < 9999 || panel.GetMonth() < 12) return;
  state.PauseTiming();
  panel.SetCalendarDate(vcl::EncodeDate(1, 1, 10));
  state.ResumeTiming();
}

// Page Down as the user presses it: the move, the month grid and the repaint.
void BM_PanelMonthChange(benchmark::State& state) {
  const auto panel = MakePanel();
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  for (auto _ : state) {
    StartAgainAfterTheLastMonth(state, *panel);
    vcl::Word key = vcl::VK_NEXT;
    panel->KeyDown(key, {});
    canvas.Flush();
  }
}
BENCHMARK(BM_PanelMonthChange);

// A screen reader reading the shown month: the name of each of its cells.
void BM_AccessibleCellNames(benchmark::State& state) {
  const auto panel = MakePanel();
  const vcl::TAccessibleTable& table = *panel->GetAccessibleTable();
  for (auto _ : state)
    for (int row = 0; row < 6; ++row)
      for (int column = 0; column < 7; ++column) {
        const vcl::TAccessibleCell cell = table.Cell(row, column);
        benchmark::DoNotOptimize(cell.Name.data());
      }
}
BENCHMARK(BM_AccessibleCellNames);

void BM_PanelCreatePaintDestroy(benchmark::State& state) {
  for (auto _ : state) MakePanel();
}
BENCHMARK(BM_PanelCreatePaintDestroy);

void BM_CalendarWidgetCreateRenderDestroy(benchmark::State& state) {
  QImage image(250, 177, QImage::Format_RGB32);
  for (auto _ : state) {
    QCalendarWidget widget;
    widget.resize(250, 177);
    widget.setSelectedDate(QDate(2024, 3, 10));
    widget.render(&image);
  }
}
BENCHMARK(BM_CalendarWidgetCreateRenderDestroy);

}  // namespace
