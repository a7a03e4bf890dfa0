// Reading the demo's stored form into live controls, each with its window, as a program
// starting up does it.
#include <benchmark/benchmark.h>

#include "calpanel/vcl/HInstance.h"
#include "calpanel/vcl/Resources.h"
#include "calpanel/vcl/Streaming.h"
#include "demo/Unit1.h"

namespace {

void BM_StoredFormRead(benchmark::State& state) {
  for (auto _ : state) {
    TForm1 form(nullptr);
    vcl::ReadComponentRes(vcl::HInstance(), form);
    form.HandleNeeded();
  }
}
BENCHMARK(BM_StoredFormRead);

}  // namespace
