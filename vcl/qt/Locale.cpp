// The locale's names, from Qt's system locale, and its full date format, from Qt's default
// locale (which a program may set) at the time it is asked; and both from a window's locale.
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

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

// A locale's names and long date format as Qt gives them: a name Qt has not is left empty.
struct TLocaleRead {
  TLocaleNames Names;
  std::string LongDateFormat;
};

TLocaleRead Read(const QLocale& locale) {
  TLocaleRead read;
  Fill(read.Names.ShortDays, QLocale::ShortFormat, true, locale);
  Fill(read.Names.LongDays, QLocale::LongFormat, true, locale);
  Fill(read.Names.NarrowDays, QLocale::NarrowFormat, true, locale);
  Fill(read.Names.ShortMonths, QLocale::ShortFormat, false, locale);
  Fill(read.Names.LongMonths, QLocale::LongFormat, false, locale);
  read.LongDateFormat = ToFormatDateTime(locale.dateFormat(QLocale::LongFormat).toStdString());
  return read;
}

int Generation = 0;  // counts the locale changes told (ForgetLocaleNames)

// Reading a locale takes some forty look-ups; the widgets of a process mostly share a few
// locales, so each is read once, and all again once the default or the system locale changed.
const TLocaleRead& Kept(const QLocale& locale) {
  struct TKept {
    int Generation = -1;
    QLocale Default;
    QString System;
    std::vector<std::pair<QLocale, TLocaleRead>> Read;
  };
  static TKept kept;
  const QLocale defaults;
  const QString system = QLocale::system().name();
  if (kept.Generation != Generation || kept.Default != defaults || kept.System != system) {
    kept.Read.clear();
    kept.Generation = Generation;
    kept.Default = defaults;
    kept.System = system;
  }
  for (const auto& [key, read] : kept.Read)
    if (key == locale) return read;
  if (kept.Read.size() == 16) kept.Read.erase(kept.Read.begin());
  return kept.Read.emplace_back(locale, Read(locale)).second;
}

template <int N>
void Take(TIndexed<std::string, 1, N>& table, const TIndexed<std::string, 1, N>& read) {
  for (int i = 1; i <= N; ++i)
    if (!read[i].empty()) table[i] = read[i];
}

}  // namespace

void ForgetLocaleNames() {
  ++Generation;
}

void TQtPlatform::ReadLocaleNames(TLocaleNames& names) {
  Fill(names.ShortDays, QLocale::ShortFormat, true);
  Fill(names.LongDays, QLocale::LongFormat, true);
  Fill(names.ShortMonths, QLocale::ShortFormat, false);
  Fill(names.LongMonths, QLocale::LongFormat, false);
}

std::string TQtPlatform::LongDateFormat() {
  return ToFormatDateTime(QLocale().dateFormat(QLocale::LongFormat).toStdString());
}

// The locale of a widget's window comes from the names kept; that of another window (a Qt Quick
// item's, which tells no locale change) is read each time.
bool TQtPlatform::ReadWindowLocale(TWinControl& control, TLocaleNames& names,
                                   std::string& longDateFormat) {
  if (!control.HandleAllocated()) return false;
  std::optional<TLocaleRead> own;
  const TLocaleRead* read = nullptr;
  if (const QWidget* widget = HostWidgetOf(control))
    read = &Kept(widget->locale());
  else if (const auto* window = dynamic_cast<const TWindowLocale*>(&control.Window()))
    read = &own.emplace(Read(window->WindowLocale()));
  if (!read) return false;
  Take(names.ShortDays, read->Names.ShortDays);
  Take(names.LongDays, read->Names.LongDays);
  Take(names.NarrowDays, read->Names.NarrowDays);
  Take(names.ShortMonths, read->Names.ShortMonths);
  Take(names.LongMonths, read->Names.LongMonths);
  longDateFormat = read->LongDateFormat;
  return true;
}

}  // namespace vcl
