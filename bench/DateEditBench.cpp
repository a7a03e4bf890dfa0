// The date field's work per key typed (reading the text in every format a locale offers: a
// short date, a long one with names, and text that is none, which tries them all), beside
// QLocale::toDate reading one format; and opening and closing its popup.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTest>

#include "calpanel/DateEdit.h"
#include "widget/TypedDate.h"

namespace {

QStringList FormatsOf(const QLocale& locale) {
  return {calpanel::WithFullYear(locale.dateFormat(QLocale::ShortFormat)),
          locale.dateFormat(QLocale::ShortFormat), "yyyy-MM-dd",
          locale.dateFormat(QLocale::LongFormat)};
}

void BM_ReadTypedDate(benchmark::State& state, const char* locale, const char* text) {
  const QLocale l{QString::fromLatin1(locale)};
  const QStringList formats = FormatsOf(l);
  const QString typed = QString::fromUtf8(text);
  const QDate today(2024, 3, 10);
  for (auto _ : state) benchmark::DoNotOptimize(calpanel::ReadTypedDate(typed, l, formats, today));
}
BENCHMARK_CAPTURE(BM_ReadTypedDate, en_short, "en_US", "3/21/2024");
BENCHMARK_CAPTURE(BM_ReadTypedDate, de_long, "de_DE", "Donnerstag, 21. März 2024");
BENCHMARK_CAPTURE(BM_ReadTypedDate, en_refused, "en_US", "3/21/2024x");

// The anchor: Qt reading one short date in its own format.
void BM_QLocaleToDate(benchmark::State& state) {
  const QLocale l("en_US");
  const QString typed("3/21/2024");
  for (auto _ : state) benchmark::DoNotOptimize(l.toDate(typed, "M/d/yyyy"));
}
BENCHMARK(BM_QLocaleToDate);

// The offscreen platform warns at each popup that it cannot grab the keyboard: not told here.
void BM_PopupOpenAndClose(benchmark::State& state) {
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  calpanel::DateEdit edit;
  edit.setDate(QDate(2024, 3, 10));
  edit.show();
  if (!QTest::qWaitForWindowExposed(&edit)) state.SkipWithError("no window");
  for (auto _ : state) {
    edit.showPopup();
    edit.hidePopup();
  }
  qInstallMessageHandler(previous);
}
BENCHMARK(BM_PopupOpenAndClose);

}  // namespace
