// The moves of the navigation keys, as relative moves by whole days from the date.
#include "calpanel/calendar/KeyMoves.h"

#include "calpanel/calendar/Arithmetic.h"

namespace calendar {

namespace {

// A walk of relative moves by whole days from a date, keeping where its last step began.
class TWalk {
 public:
  explicit TWalk(TYmd from)
      : FFrom(from),
        FStart(vcl::DaysFromCivil(from.Year, static_cast<unsigned>(from.Month),
                                  static_cast<unsigned>(from.Day))),
        FDay(FStart),
        FLastStepFrom(FStart) {}
  void Step(int days) {
    FLastStepFrom = FDay;
    FDay += days;
  }
  TYmd Date() const { return DateOf(FDay); }
  bool InLeapYear() const { return IsLeapYear(Date().Year); }
  TKeyTarget Target() const {
    return {Date(), static_cast<int>(FDay - FStart),
            FLastStepFrom == FStart ? FFrom : DateOf(FLastStepFrom)};
  }

 private:
  static TYmd DateOf(std::int64_t day) {
    const vcl::TCivil civil = vcl::CivilFromDays(day);
    return {static_cast<int>(civil.Year), static_cast<int>(civil.Month),
            static_cast<int>(civil.Day)};
  }

  TYmd FFrom;
  std::int64_t FStart, FDay, FLastStepFrom;
};

// A move that stays in the month, as a held arrow key makes them, needs no day count.
TKeyTarget MoveByDays(TYmd from, int days) {
  const int day = from.Day + days;
  if (day >= 1 && day <= DaysInMonth(from.Month, from.Year))
    return {{from.Year, from.Month, day}, days, from};
  TWalk walk(from);
  walk.Step(days);
  return walk.Target();
}

// Back by the previous month's length lands on the same day; where that month is too short,
// back by this month's length keeps the distance to the month's end. December and January
// have 31 days in every year, so the month after December and before January may be measured
// in the date's own year.
TKeyTarget MonthBack(TYmd from) {
  const int previous = DaysInMonth(from.Month == 1 ? 12 : from.Month - 1, from.Year);
  return MoveByDays(from, -(previous >= from.Day ? previous : DaysInMonth(from.Month, from.Year)));
}

TKeyTarget MonthForward(TYmd from) {
  const int next = DaysInMonth(from.Month == 12 ? 1 : from.Month + 1, from.Year);
  return MoveByDays(from, next >= from.Day ? DaysInMonth(from.Month, from.Year) : next);
}

// One year back: 365 days, one more for a 29 February of the year left or of the year reached,
// each judged by the month of the date at the time of the test.
TKeyTarget YearBack(TYmd from) {
  TWalk walk(from);
  if (walk.InLeapYear() && walk.Date().Month >= 3) walk.Step(-1);
  walk.Step(-365);
  if (walk.InLeapYear() && walk.Date().Month <= 2) walk.Step(-1);
  return walk.Target();
}

// One year forward, the same way. The 365 days land on 29 February itself only from 1 March of
// the year before, and that day's year forward is 1 March.
TKeyTarget YearForward(TYmd from) {
  TWalk walk(from);
  if (walk.InLeapYear() && walk.Date().Month <= 2) walk.Step(1);
  walk.Step(365);
  const TYmd reached = walk.Date();
  if (walk.InLeapYear() && (reached.Month >= 3 || (reached.Month == 2 && reached.Day == 29)))
    walk.Step(1);
  return walk.Target();
}

// The move alone, refused only at the ends of 0001..9999.
std::optional<TKeyTarget> Unbounded(TYmd from, TKeyMove move) {
  const bool firstMonth = from.Year == 1 && from.Month == 1;
  const bool lastMonth = from.Year == 9999 && from.Month == 12;
  switch (move) {
    case TKeyMove::DayBack:
      if (firstMonth && from.Day == 1) return std::nullopt;
      return MoveByDays(from, -1);
    case TKeyMove::WeekBack:
      if (firstMonth && from.Day <= 7) return std::nullopt;
      return MoveByDays(from, -7);
    case TKeyMove::DayForward:
      if (lastMonth && from.Day == 31) return std::nullopt;
      return MoveByDays(from, 1);
    case TKeyMove::WeekForward:
      if (lastMonth && from.Day >= 25) return std::nullopt;
      return MoveByDays(from, 7);
    case TKeyMove::MonthBack:
      if (firstMonth) return std::nullopt;
      return MonthBack(from);
    case TKeyMove::MonthForward:
      if (lastMonth) return std::nullopt;
      return MonthForward(from);
    case TKeyMove::YearBack:
      if (from.Year == 1) return std::nullopt;
      return YearBack(from);
    case TKeyMove::YearForward:
      if (from.Year == 9999) return std::nullopt;
      return YearForward(from);
  }
  return std::nullopt;
}

}  // namespace

std::optional<TKeyTarget> KeyTarget(TYmd from, TKeyMove move, const TDateRange& range) {
  std::optional<TKeyTarget> target = Unbounded(from, move);
  if (target && !range.Holds(target->To)) return std::nullopt;
  return target;
}

}  // namespace calendar
