// The cost of one week number: the panel's WeekNo and the date model's beside an ISO 8601
// week computed with <chrono>, over the same days (every day of 2000 to 2039), in one run; and
// the date model under a general rule (weeks from Saturday, 1 day in week 1) beside the same
// rule's number computed with <chrono>.
#include <benchmark/benchmark.h>

#include <vector>

#include "calpanel/calendar/WeekNumbers.h"
#include "calpanel/panel/Calpnl.h"
#include "tests/common/ChronoOracle.h"

namespace {

using namespace std::chrono;

std::vector<sys_days> Days() {
  std::vector<sys_days> days;
  for (sys_days d = 2000y / January / 1; d < sys_days{2040y / January / 1};
       d += std::chrono::days{1})
    days.push_back(d);
  return days;
}

std::vector<vcl::TDateTime> Serials() {
  std::vector<vcl::TDateTime> serials;
  for (const sys_days d : Days()) serials.push_back(oracle::Serial(d));
  return serials;
}

// Argument 1: weeks from Monday (the ISO numbers); 0: weeks from Sunday.
void BM_WeekNo(benchmark::State& state) {
  const std::vector<vcl::TDateTime> serials = Serials();
  Calpnl::TCalenPnl panel(nullptr);
  panel.SetGermanDate(state.range(0) != 0);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(panel.WeekNo(serials[i]));
    if (++i == serials.size()) i = 0;
  }
}
BENCHMARK(BM_WeekNo)->Arg(1)->Arg(0);

void BM_ModelWeekNo(benchmark::State& state) {
  const std::vector<vcl::TDateTime> serials = Serials();
  const auto convention =
      state.range(0) != 0 ? calendar::TConvention::German : calendar::TConvention::English;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar::WeekNo(serials[i], convention));
    if (++i == serials.size()) i = 0;
  }
}
BENCHMARK(BM_ModelWeekNo)->Arg(1)->Arg(0);

void BM_ChronoIsoWeek(benchmark::State& state) {
  const std::vector<sys_days> days = Days();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(oracle::IsoWeek(days[i]));
    if (++i == days.size()) i = 0;
  }
}
BENCHMARK(BM_ChronoIsoWeek);

constexpr calendar::TWeekRule SaturdayOne{7, 1};

void BM_ModelRuleWeekNo(benchmark::State& state) {
  const std::vector<vcl::TDateTime> serials = Serials();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar::WeekNo(serials[i], SaturdayOne));
    if (++i == serials.size()) i = 0;
  }
}
BENCHMARK(BM_ModelRuleWeekNo);

// The rule's week with <chrono>: the week counts in the year of the last of its days that
// week 1 must hold, 7 - MinimalDays after its start.
int ChronoRuleWeek(sys_days day, calendar::TWeekRule rule) {
  const sys_days start = day - (weekday{day} - weekday{unsigned(rule.FirstDay - 1)});
  const sys_days anchor = start + std::chrono::days{7 - rule.MinimalDays};
  const year y = year_month_day{anchor}.year();
  return static_cast<int>((anchor - sys_days{y / January / 1}).count() / 7 + 1);
}

void BM_ChronoRuleWeek(benchmark::State& state) {
  const std::vector<sys_days> days = Days();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChronoRuleWeek(days[i], SaturdayOne));
    if (++i == days.size()) i = 0;
  }
}
BENCHMARK(BM_ChronoRuleWeek);

}  // namespace
