// wxWidgets' wxGenericCalendarCtrl as a contender, at the panel's size: a full repaint (the
// control invalidated and painted at once through Update), the control made, painted once and
// destroyed, and memory per calendar on one shown frame. It needs a display: run it under
// tests/common/xvfb-run.sh.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <wx/wx.h>
// After wx.h: the control's header needs the calendar's common declarations first.
#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>

#include <vector>

#include "HeapBytes.h"

namespace {

constexpr int Width = 250, Height = 177, Columns = 4, Rows = 4;

wxFrame* Frame = nullptr;  // the shown frame the calendars stand on
long Paints = 0;           // paint events the calendars have had

// Lets pending events happen, and waits (a second at most) until the calendars have painted.
void Settle() {
  const long before = Paints;
  for (int i = 0; i < 1000 && (i < 20 || Paints == before); ++i) {
    wxTheApp->Yield(true);
    if (i >= 20) wxMilliSleep(1);
  }
}

wxGenericCalendarCtrl* MakeCalendar(int x, int y) {
  auto* calendar = new wxGenericCalendarCtrl(Frame, wxID_ANY, wxDateTime(10, wxDateTime::Mar, 2024),
                                             wxPoint(x, y), wxSize(Width, Height));
  calendar->Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
    ++Paints;
    event.Skip();
  });
  return calendar;
}

void Paint(wxWindow* calendar) {
  calendar->Refresh(false);
  calendar->Update();
}

void BM_WxCalendarRender(benchmark::State& state) {
  wxGenericCalendarCtrl* calendar = MakeCalendar(0, 0);
  Settle();
  const long before = Paints;
  for (auto _ : state) Paint(calendar);
  state.counters["paints_per_iteration"] =
      static_cast<double>(Paints - before) / static_cast<double>(state.iterations());
  calendar->Destroy();
  Settle();
}
BENCHMARK(BM_WxCalendarRender);

void BM_WxCalendarCreateRenderDestroy(benchmark::State& state) {
  for (auto _ : state) {
    wxGenericCalendarCtrl* calendar = MakeCalendar(0, 0);
    Paint(calendar);
    delete calendar;
  }
}
BENCHMARK(BM_WxCalendarCreateRenderDestroy);

// Heap per calendar: n calendars made and painted once, in a 4 x 4 grid one over the other.
void BM_WxMemoryPerCalendar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double perCalendar = 0;
  for (auto _ : state) {
    std::vector<wxGenericCalendarCtrl*> calendars;
    malloc_trim(0);
    const double before = HeapBytes();
    for (int i = 0; i < n; ++i)
      calendars.push_back(MakeCalendar(i % Columns * Width, i / Columns % Rows * Height));
    Settle();
    for (wxGenericCalendarCtrl* calendar : calendars) Paint(calendar);
    perCalendar = (HeapBytes() - before) / n;
    for (wxGenericCalendarCtrl* calendar : calendars) delete calendar;
    Settle();
  }
  state.counters["heap_kB"] = perCalendar / 1024;
}
BENCHMARK(BM_WxMemoryPerCalendar)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The benchmark's options first: wxWidgets refuses options it does not know.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 1;
  Frame = new wxFrame(nullptr, wxID_ANY, "calendars", wxDefaultPosition,
                      wxSize(Columns * Width, Rows * Height));
  Frame->Show();
  Settle();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Frame->Destroy();
  Settle();
  wxEntryCleanup();
  return 0;
}
