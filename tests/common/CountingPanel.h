// A calendar panel that counts its full paints (Refresh runs Paint at once once the panel has
// its window), for every test that asks how often a panel was repainted.
#pragma once

#include <ostream>

#include "calpanel/panel/Calpnl.h"

namespace testutil {

struct TYmd {
  int Year = 0, Month = 0, Day = 0;
  bool operator==(const TYmd&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TYmd& d) {
  return os << d.Year << '-' << d.Month << '-' << d.Day;
}

class TCountingPanel : public Calpnl::TCalenPnl {
 public:
  using Calpnl::TCalenPnl::TCalenPnl;
  void Paint() override {
    ++Paints;
    FInPaint = true;
    Calpnl::TCalenPnl::Paint();
    FInPaint = false;
  }
  bool InPaint() const { return FInPaint; }
  TYmd Selected() const { return {GetYear(), GetMonth(), GetDay()}; }
  int Paints = 0;

 private:
  bool FInPaint = false;
};

}  // namespace testutil
