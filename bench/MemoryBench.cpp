// Memory per calendar: N panels on one shown window against N QCalendarWidgets of the same size
// on another, each created and painted once. The windows are shown and painted before counting
// starts, so their backing stores count for neither; the calendars stand in a 4 x 4 grid, one
// over the other. Counted as the bytes the allocator has handed out (heap) and as resident
// pages; the counters give both per calendar and the panel's ratio. Run with QT_SCALE_FACTOR=2
// for ratio 2.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <fstream>
#include <memory>
#include <vector>

#include "HeapBytes.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/HostWidget.h"

namespace {

constexpr int Width = 250, Height = 177, Columns = 4, Rows = 4;

struct TUsage {
  double Heap = 0;
  double Resident = 0;
};

TUsage Now() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return {HeapBytes(), static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE))};
}

// Shows the window at the grid's size and lets it paint.
void ShowPainted(QWidget& window) {
  window.resize(Columns * Width, Rows * Height);
  window.show();
  QCoreApplication::processEvents();
  window.repaint();
}

// What making and painting n calendars with make adds, per calendar; paint runs once they
// all exist, and free afterwards. Memory freed before is given back first so that the
// resident count starts from the same ground for both kinds.
template <class Make, class Paint, class Free>
TUsage PerCalendar(int n, Make make, Paint paint, Free free) {
  malloc_trim(0);
  const TUsage before = Now();
  for (int i = 0; i < n; ++i) make((i % Columns) * Width, (i / Columns % Rows) * Height);
  QCoreApplication::processEvents();
  paint();
  const TUsage after = Now();
  free();
  return {(after.Heap - before.Heap) / n, (after.Resident - before.Resident) / n};
}

TUsage Panels(int n) {
  auto form = std::make_unique<vcl::TForm>(nullptr);
  form->HandleNeeded();
  ShowPainted(*vcl::HostWidgetOf(*form));
  std::vector<Calpnl::TCalenPnl*> panels;
  return PerCalendar(
      n,
      [&](int x, int y) {
        auto* panel = new Calpnl::TCalenPnl(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(x, y, Width, Height);
        panel->SetShowDate(true);
        panel->SetShowWeeks(true);
        panel->SetCalendarDate(vcl::EncodeDate(2024, 3, 10));
        panels.push_back(panel);
      },
      [&] {
        for (Calpnl::TCalenPnl* panel : panels) {
          panel->PaintSurface();
          panel->GetCanvas().Backend().Flush();
        }
      },
      [&] { form.reset(); });
}

TUsage Widgets(int n) {
  auto window = std::make_unique<QWidget>();
  ShowPainted(*window);
  std::vector<QCalendarWidget*> widgets;
  QImage target(Width, Height, QImage::Format_RGB32);
  target.fill(Qt::white);
  return PerCalendar(
      n,
      [&](int x, int y) {
        auto* widget = new QCalendarWidget(window.get());
        widget->setGeometry(x, y, Width, Height);
        widget->setSelectedDate(QDate(2024, 3, 10));
        widget->show();
        widgets.push_back(widget);
      },
      [&] {
        for (QCalendarWidget* widget : widgets) widget->render(&target);
      },
      [&] { window.reset(); });
}

void BM_MemoryPerCalendar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // One of each first, so that what every program makes once (fonts, styles) counts for none.
  Panels(1);
  Widgets(1);
  TUsage panel, widget;
  for (auto _ : state) {
    panel = Panels(n);
    widget = Widgets(n);
  }
  state.counters["panel_heap_kB"] = panel.Heap / 1024;
  state.counters["widget_heap_kB"] = widget.Heap / 1024;
  state.counters["heap_ratio"] = panel.Heap / widget.Heap;
  state.counters["panel_rss_kB"] = panel.Resident / 1024;
  state.counters["widget_rss_kB"] = widget.Resident / 1024;
  state.counters["rss_ratio"] = panel.Resident / widget.Resident;
}
BENCHMARK(BM_MemoryPerCalendar)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
