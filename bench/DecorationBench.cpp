// The cost of decorated days: a full paint of a month with every day decorated (a colour, a
// background, bold, a badge and a tooltip) beside a plain month, the same from a provider, and
// the two-cell redraw among decorated days.
#include <benchmark/benchmark.h>

#include <memory>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Windows.h"

namespace {

Calpnl::TDayDecoration Busy() {
  Calpnl::TDayDecoration d;
  d.Color = vcl::RGB(0, 120, 0);
  d.BackColor = vcl::RGB(250, 240, 200);
  d.Bold = true;
  d.Mark = Calpnl::TDayMark::dmBadge;
  d.Badge = "12";
  d.Hint = "Two bookings";
  return d;
}

// The 250 x 177 panel with the month header and the week column, on 10 March 2024; state's
// argument: 0 plain, 1 every shown day set, 2 every shown day from a provider, 3 every shown day
// set without its badge.
std::unique_ptr<Calpnl::TCalenPnl> MakePanel(std::int64_t kind) {
  auto panel = std::make_unique<Calpnl::TCalenPnl>(nullptr);
  panel->SetBounds(0, 0, 250, 177);
  panel->SetShowDate(true);
  panel->SetShowWeeks(true);
  panel->SetCalendarDate(vcl::EncodeDate(2024, 3, 10));
  panel->HandleNeeded();
  Calpnl::TDayDecoration set = Busy();
  if (kind == 3) set.Mark = Calpnl::TDayMark::dmNone;
  if (kind == 1 || kind == 3)
    for (int index = 1; index <= 42; ++index)
      if (const auto date = panel->GetCellDate(index)) panel->SetDayDecoration(*date, set);
  if (kind == 2) panel->SetDecorationProvider([](vcl::TDateTime) { return std::optional(Busy()); });
  panel->PaintSurface();
  return panel;
}

void BM_DecoratedFullPaint(benchmark::State& state) {
  const auto panel = MakePanel(state.range(0));
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  for (auto _ : state) {
    panel->PaintSurface();
    canvas.Flush();
  }
}
BENCHMARK(BM_DecoratedFullPaint)->ArgName("decorated")->Arg(0)->Arg(1)->Arg(2)->Arg(3);

void BM_DecoratedTwoCells(benchmark::State& state) {
  const auto panel = MakePanel(state.range(0));
  vcl::TCanvasBackend& canvas = panel->GetCanvas().Backend();
  int step = 1;
  for (auto _ : state) {
    panel->SetDate(step);
    panel->DrawFocusFrame(panel->GetCurIndex());
    canvas.Flush();
    step = -step;
  }
}
BENCHMARK(BM_DecoratedTwoCells)->ArgName("decorated")->Arg(0)->Arg(1);

}  // namespace
