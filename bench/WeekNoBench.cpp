// The cost of one week number: the panel's WeekNo beside an ISO 8601 week computed with
// <chrono>, over the same days (every day of 2000 to 2039).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "panel/Calpnl.h"

namespace {

using namespace std::chrono;

constexpr sys_days Epoch = 1899y / December / 30;

std::vector<sys_days> Days() {
  std::vector<sys_days> days;
  for (sys_days d = 2000y / January / 1; d < sys_days{2040y / January / 1};
       d += std::chrono::days{1})
    days.push_back(d);
  return days;
}

// Argument 1: weeks from Monday (the ISO numbers); 0: weeks from Sunday.
void BM_WeekNo(benchmark::State& state) {
  std::vector<vcl::TDateTime> serials;
  for (const sys_days d : Days()) serials.push_back(static_cast<double>((d - Epoch).count()));
  Calpnl::TCalenPnl panel(nullptr);
  panel.SetGermanDate(state.range(0) != 0);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(panel.WeekNo(serials[i]));
    if (++i == serials.size()) i = 0;
  }
}
BENCHMARK(BM_WeekNo)->Arg(1)->Arg(0);

// The week of the date's Thursday, counted in that Thursday's year.
void BM_ChronoIsoWeek(benchmark::State& state) {
  const std::vector<sys_days> days = Days();
  std::size_t i = 0;
  for (auto _ : state) {
    const sys_days thursday = days[i] - (weekday{days[i]} - Monday) + std::chrono::days{3};
    const year y = year_month_day{thursday}.year();
    benchmark::DoNotOptimize((thursday - sys_days{y / January / 1}).count() / 7 + 1);
    if (++i == days.size()) i = 0;
  }
}
BENCHMARK(BM_ChronoIsoWeek);

}  // namespace
