// The locale's names, from Qt's system locale, and its full date format, from Qt's default
// locale (which a program may set) at the time it is asked; and both from a window's locale.
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string_view>

#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/Platform.h"
#include "calpanel/vcl/qt/WindowLocale.h"

namespace vcl {

namespace {

template <int N>
void Fill(TIndexed<std::string, 1, N>& table, QLocale::FormatType format, bool days,
          const QLocale& locale = QLocale::system()) {
  for (int i = 1; i <= N; ++i) {
    // Qt numbers days Monday (1) to Sunday (7); the tables run from Sunday.
    const QString name =
        days ? locale.dayName(i == 1 ? 7 : i - 1, format) : locale.standaloneMonthName(i, format);
    if (!name.isEmpty()) table[i] = name.toStdString();
  }
}

// Whether FormatDateTime reads the character as anything but itself.
bool Special(char c) {
  return std::string_view("dDmMyY\"'").find(c) != std::string_view::npos;
}

// Literal text as FormatDateTime copies it: in double quotes when it holds special characters,
// each double quote in single ones.
void AppendLiteral(std::string& out, const std::string& text) {
  if (std::none_of(text.begin(), text.end(), Special)) return void(out += text);
  std::string run;
  const auto quoted = [&] {
    if (!run.empty()) out += '"' + run + '"';
    run.clear();
  };
  for (char c : text) {
    if (c != '"') {
      run += c;
      continue;
    }
    quoted();
    out += "'\"'";
  }
  quoted();
}

// A Qt date format in FormatDateTime's letters. Qt reads runs of d and M of up to four, yyyy
// and yy (a lone y is itself), text in single quotes with '' for a quote inside or outside
// them, and copies every other character.
std::string ToFormatDateTime(const std::string& format) {
  std::string out, literal;
  char last = 0;  // the field letter written last, so that two fields in a row stay two
  const auto field = [&](char letter, std::size_t count) {
    if (literal.empty() && last == letter) out += "\"\"";
    AppendLiteral(out, literal);
    literal.clear();
    out.append(count, letter);
    last = letter;
  };
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '\'') {
      if (i + 1 < format.size() && format[i + 1] == '\'') {
        literal += '\'';
        i += 2;
        continue;
      }
      for (++i; i < format.size(); ++i) {
        if (format[i] != '\'') {
          literal += format[i];
        } else if (i + 1 < format.size() && format[i + 1] == '\'') {
          literal += '\'';
          ++i;
        } else {
          break;
        }
      }
      ++i;  // past the closing quote
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (c == 'd' || c == 'M')
      field(c == 'd' ? 'd' : 'm', run = std::min<std::size_t>(run, 4));
    else if (c == 'y' && run >= 2)
      field('y', run = run >= 4 ? 4 : 2);
    else
      literal.append(format, i, run);
    i += run;
  }
  AppendLiteral(out, literal);
  return out;
}

// The locale of the control's window: a widget's, or that of a window with a locale of its own.
std::optional<QLocale> LocaleOfWindow(TWinControl& control) {
  if (!control.HandleAllocated()) return std::nullopt;
  if (const QWidget* widget = HostWidgetOf(control)) return widget->locale();
  if (const auto* window = dynamic_cast<const TWindowLocale*>(&control.Window()))
    return window->WindowLocale();
  return std::nullopt;
}

}  // namespace

void TQtPlatform::ReadLocaleNames(TLocaleNames& names) {
  Fill(names.ShortDays, QLocale::ShortFormat, true);
  Fill(names.LongDays, QLocale::LongFormat, true);
  Fill(names.ShortMonths, QLocale::ShortFormat, false);
  Fill(names.LongMonths, QLocale::LongFormat, false);
}

std::string TQtPlatform::LongDateFormat() {
  return ToFormatDateTime(QLocale().dateFormat(QLocale::LongFormat).toStdString());
}

bool TQtPlatform::ReadWindowLocale(TWinControl& control, TLocaleNames& names,
                                   std::string& longDateFormat) {
  const std::optional<QLocale> found = LocaleOfWindow(control);
  if (!found) return false;
  const QLocale& locale = *found;
  Fill(names.ShortDays, QLocale::ShortFormat, true, locale);
  Fill(names.LongDays, QLocale::LongFormat, true, locale);
  Fill(names.NarrowDays, QLocale::NarrowFormat, true, locale);
  Fill(names.ShortMonths, QLocale::ShortFormat, false, locale);
  Fill(names.LongMonths, QLocale::LongFormat, false, locale);
  longDateFormat = ToFormatDateTime(locale.dateFormat(QLocale::LongFormat).toStdString());
  return true;
}

}  // namespace vcl
