// The same window as the demo's stored form, read by QUiLoader from a Designer form in memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QUiLoader>
#include <QWidget>
#include <memory>

namespace {

void BM_UiLoaderRead(benchmark::State& state) {
  QFile file(QStringLiteral(FORM1_UI));
  if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("cannot read " FORM1_UI);
  QByteArray ui = file.readAll();
  QUiLoader loader;
  for (auto _ : state) {
    QBuffer buffer(&ui);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<QWidget> form(loader.load(&buffer));
    if (!form) return state.SkipWithError(loader.errorString().toStdString().c_str());
  }
}
BENCHMARK(BM_UiLoaderRead);

}  // namespace
