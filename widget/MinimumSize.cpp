// The smallest readable size of a calendar widget: the panel's layout of its texts measured in
// its font.
#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <unordered_map>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/HostBridge.h"

namespace calpanel {

namespace {

// The widths of texts in the bold face of the font measured last. Every setter that changes the
// texts asks for the size again, and widgets made one after another share a font, so a text is
// shaped once rather than each time. Only the GUI thread measures, where the widgets live.
class TBoldWidths {
 public:
  int Width(const QFont& bold, const std::string& text) {
    if (bold != FFont || FWidths.size() >= MaxTexts) {
      FFont = bold;
      FMetrics = QFontMetrics(bold);
      FWidths.clear();
    }
    const auto [it, added] = FWidths.try_emplace(text, 0);
    if (added) it->second = FMetrics.horizontalAdvance(QString::fromStdString(text));
    return it->second;
  }

 private:
  static constexpr std::size_t MaxTexts = 1024;
  QFont FFont;
  QFontMetrics FMetrics{FFont};
  std::unordered_map<std::string, int> FWidths;
};

}  // namespace

QSize CalendarPanel::minimumSizeHint() const {
  static TBoldWidths widths;
  const Calpnl::TCalenPnl& panel = *this->panel();
  QFont plainFont = vcl::ToQFont(panel.GetFont());
  QFont boldFont = plainFont;
  boldFont.setBold(true);
  const QFontMetrics plain(plainFont), bold(boldFont);
  const Calpnl::TCalendarSize size = panel.SmallestReadableSize(
      {[&](const std::string& text) { return widths.Width(boldFont, text); },
       std::max(plain.height(), bold.height())});
  return {size.Width, size.Height};
}

}  // namespace calpanel
