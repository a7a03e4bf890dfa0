// The smallest readable size of a calendar widget: the panel's layout of its texts measured in
// its font.
#include <QFontMetrics>
#include <algorithm>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/HostBridge.h"

namespace calpanel {

QSize CalendarPanel::minimumSizeHint() const {
  const Calpnl::TCalenPnl& panel = *this->panel();
  QFont plainFont = vcl::ToQFont(panel.GetFont());
  QFont boldFont = plainFont;
  boldFont.setBold(true);
  const QFontMetrics plain(plainFont), bold(boldFont);
  const Calpnl::TCalendarSize size =
      panel.SmallestReadableSize({[&](const std::string& text) {
                                    return bold.horizontalAdvance(QString::fromStdString(text));
                                  },
                                  std::max(plain.height(), bold.height())});
  return {size.Width, size.Height};
}

}  // namespace calpanel
