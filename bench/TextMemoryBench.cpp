// The heap that paging through 90 months adds, with the text cache's default byte budget and
// without a bound in bytes (the count alone). Run at other ratios with QT_SCALE_FACTOR.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QTest>
#include <limits>

#include "HeapBytes.h"
#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/TextCache.h"

namespace {

void PageThroughNinetyMonths(benchmark::State& state) {
  const auto budget = state.range(0) ? static_cast<qsizetype>(state.range(0))
                                     : std::numeric_limits<qsizetype>::max();
  for (auto _ : state) {
    state.PauseTiming();
    calpanel::CalendarPanel::setTextCacheBudget(0);  // starts empty
    calpanel::CalendarPanel::setTextCacheBudget(budget);
    const double before = HeapBytes();
    state.ResumeTiming();
    {
      calpanel::CalendarPanel calendar;
      calendar.setShowDate(true);
      calendar.setShowWeeks(true);
      calendar.resize(400, 300);
      calendar.show();
      (void)QTest::qWaitForWindowExposed(&calendar);
      for (int month = 0; month < 90; ++month) {
        QTest::keyClick(calendar.focusProxy(), Qt::Key_PageDown);
        calendar.panel()->Refresh();
      }
      state.counters["heap_while_shown_MB"] = (HeapBytes() - before) / 1e6;
      state.counters["cache_MB"] = static_cast<double>(vcl::TTextCache::Shared().Bytes()) / 1e6;
    }
    state.counters["heap_after_MB"] = (HeapBytes() - before) / 1e6;
  }
}

BENCHMARK(PageThroughNinetyMonths)
    ->ArgName("budget")
    ->Arg(vcl::TTextCache::DefaultByteBudget)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
