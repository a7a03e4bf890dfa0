// Destroying many calendar widgets in one shown window against as many plain widgets: the time
// per widget should not grow with their number.
#include <benchmark/benchmark.h>

#include <QGridLayout>
#include <QTest>
#include <QWidget>
#include <memory>

#include "calpanel/CalendarPanel.h"

namespace {

// Only the delete loop is timed; building, showing and tearing down the window happen while the
// timer is paused.
template <class Widget>
void DestroyInOneWindow(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    std::vector<Widget*> widgets;
    for (int i = 0; i < n; ++i) {
      widgets.push_back(new Widget);
      // Fifty to a row: widget 120 lands in row 2, column 20.
      grid->addWidget(widgets.back(), i / 50, i % 50);
    }
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    state.ResumeTiming();
    // The window is still alive here, so each widget leaves its parent and layout one at a time,
    // and the later reset finds none to delete again.
    for (Widget* widget : widgets) delete widget;
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  // Inverted rate, so seconds per widget: 1000 widgets in 5 ms an iteration give 5 µs.
  state.counters["per_widget"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

BENCHMARK(DestroyInOneWindow<calpanel::CalendarPanel>)
    ->Name("DestroyCalendars")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
// Keep these counts equal to the calendars', or the pairs no longer compare.
BENCHMARK(DestroyInOneWindow<QWidget>)
    ->Name("DestroyPlainWidgets")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
