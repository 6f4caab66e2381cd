// Timings of the network picture for networks of about 100 pipes: the
// Graphviz layout alone, and the whole SVG picture with its layout.
#include "bench/RedesBench.h"
#include "esquema/DesenhoSvg.h"
#include "esquema/MontaEsquema.h"

#include <benchmark/benchmark.h>

namespace korva::bench {
namespace {

Esquema Esquema_(int caso) {
  return MontaEsquema(caso == 0 ? Malha20Aneis() : AneisCompletos(1), false, ",");
}

const char* Nome(int caso) { return caso == 0 ? "malha20aneis" : "aneis_completos"; }

void Disposicao(benchmark::State& state) {
  const Esquema esquema = Esquema_(static_cast<int>(state.range(0)));
  state.SetLabel(Nome(static_cast<int>(state.range(0))));
  for (auto _ : state)
    benchmark::DoNotOptimize(DispoeNos(esquema));
  state.counters["trechos"] = static_cast<double>(esquema.trechos.size());
}

void Desenho(benchmark::State& state) {
  const Esquema esquema = Esquema_(static_cast<int>(state.range(0)));
  state.SetLabel(Nome(static_cast<int>(state.range(0))));
  for (auto _ : state)
    benchmark::DoNotOptimize(EsquemaSvg(esquema));
}

BENCHMARK(Disposicao)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(Desenho)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korva::bench

BENCHMARK_MAIN();
