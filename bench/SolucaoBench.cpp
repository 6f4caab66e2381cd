// Timings of a whole calculation and of the balancing alone under each law,
// beside the floor a Hazen-Williams iteration cannot beat: its power evaluations.
#include "bench/RedesBench.h"
#include "calc/Memoria.h"
#include "calc/Solucao.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <vector>

namespace korva::bench {
namespace {

constexpr int IteracoesFixas = 50;

// The grids of 8-entry and of 4-entry loops balanced to T = TPC = 1e-9 within
// IH = 1000, and the largest loop input for a fixed number of iterations.
Rede Rede_(int caso) {
  if (caso == 1)
    return AneisCompletos(IteracoesFixas);
  Rede rede = caso == 0 ? Malha20Aneis() : Malha20AneisDe4();
  rede.dados.T = 1e-9;
  rede.dados.TPC = 1e-9;
  rede.dados.IH = 1000;
  return rede;
}

const char* Nome(int caso) {
  return caso == 0 ? "malha20aneis" : caso == 1 ? "aneis_completos" : "malha20aneis_de4";
}

int EntradasNaoNulas(const Rede& rede) {
  int total = 0;
  for (int k = 1; k <= static_cast<int>(rede.dados.LLOPS.numero()); ++k)
    for (int j = 1; j <= static_cast<int>(rede.aneis[k].NRT); ++j)
      total += rede.aneis[k].entradas[j].numero() != 0;
  return total;
}

void PorIteracao(benchmark::State& state, int iteracoesPorCalculo) {
  state.counters["IT"] = iteracoesPorCalculo;
  state.counters["por_iteracao"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * iteracoesPorCalculo,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs `passo` on a fresh copy of `entrada` per benchmark iteration; the
// copy is not timed.
template <class Passo>
void Mede(benchmark::State& state, const Rede& entrada, Passo passo) {
  state.SetLabel(Nome(static_cast<int>(state.range(0))));
  int it = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Rede rede = entrada;
    state.ResumeTiming();
    passo(rede);
    it = rede.resultados.IT;
    benchmark::DoNotOptimize(rede.trechos[1].Q);
  }
  PorIteracao(state, it);
}

// Coefficients, iterations and results pass.
void Calculo(benchmark::State& state, Lei lei) {
  Mede(state, Rede_(static_cast<int>(state.range(0))),
       [lei](Rede& rede) { ResolveRede(rede, lei); });
}

// The Hardy Cross iterations alone, on coefficients computed beforehand;
// with `continua`, asked before each iteration whether to go on.
void Iteracoes(benchmark::State& state, Lei lei, const Continuacao& continua = {}) {
  Rede preparada = Rede_(static_cast<int>(state.range(0)));
  CalculaCoeficientes(preparada, lei);
  Mede(state, preparada, [lei, &continua](Rede& rede) { EquilibraAneis(rede, lei, continua); });
}

// The iterations asked each time whether an interruption came, as the batch
// command asks: one load of a flag another thread or a signal may set.
void IteracoesInterrompiveis(benchmark::State& state, Lei lei) {
  std::atomic<bool> interrompido = false;
  Iteracoes(state, lei, [&interrompido](int, int) {
    return !interrompido.load(std::memory_order_relaxed);
  });
}

// The iterations keeping their record, as the calculation record asks; beside
// Iteracoes, which keeps none, this is the record's price (the bare
// iterations pay nothing for it).
void IteracoesRegistradas(benchmark::State& state, Lei lei) {
  Rede preparada = Rede_(static_cast<int>(state.range(0)));
  CalculaCoeficientes(preparada, lei);
  Mede(state, preparada, [lei](Rede& rede) {
    MemoriaCalculo memoria;
    EquilibraAneis(rede, lei, Correcao::Sucessiva, memoria);
    benchmark::DoNotOptimize(memoria.passos.data());
  });
}

// One Hazen-Williams iteration evaluates |q|^0.85 once per loop entry and
// nothing else as costly: the same number of pow calls, on flows of the same
// size, is its floor.
void PisoPow(benchmark::State& state) {
  const Rede rede = Rede_(static_cast<int>(state.range(0)));
  state.SetLabel(Nome(static_cast<int>(state.range(0))));
  const int entradas = EntradasNaoNulas(rede);
  std::vector<double> vazoes;
  for (int i = 0; i < entradas; ++i)
    vazoes.push_back(0.001 + 0.0004 * (i % 97));
  for (auto _ : state) {
    double soma = 0;
    for (double q : vazoes)
      soma += std::pow(q, 0.85);
    benchmark::DoNotOptimize(soma);
  }
  state.counters["pow_por_iteracao"] = entradas;
}

void HazenWilliams(benchmark::State& state) { Calculo(state, Lei::HazenWilliams); }
void Universal(benchmark::State& state) { Calculo(state, Lei::Universal); }
void HazenWilliamsEpanet(benchmark::State& state) { Calculo(state, Lei::HazenWilliamsEpanet); }
void IteracoesHazenWilliams(benchmark::State& state) { Iteracoes(state, Lei::HazenWilliams); }
void IteracoesHazenWilliamsEpanet(benchmark::State& state) {
  Iteracoes(state, Lei::HazenWilliamsEpanet);
}
void IteracoesUniversal(benchmark::State& state) { Iteracoes(state, Lei::Universal); }
void IteracoesRegistradasHazenWilliams(benchmark::State& state) {
  IteracoesRegistradas(state, Lei::HazenWilliams);
}
void IteracoesRegistradasUniversal(benchmark::State& state) {
  IteracoesRegistradas(state, Lei::Universal);
}
void IteracoesInterrompiveisHazenWilliams(benchmark::State& state) {
  IteracoesInterrompiveis(state, Lei::HazenWilliams);
}
void IteracoesInterrompiveisUniversal(benchmark::State& state) {
  IteracoesInterrompiveis(state, Lei::Universal);
}

BENCHMARK(HazenWilliams)->DenseRange(0, 2);
BENCHMARK(Universal)->DenseRange(0, 2);
BENCHMARK(IteracoesHazenWilliams)->DenseRange(0, 2);
BENCHMARK(IteracoesUniversal)->DenseRange(0, 2);
BENCHMARK(HazenWilliamsEpanet)->DenseRange(0, 2);
BENCHMARK(IteracoesHazenWilliamsEpanet)->DenseRange(0, 2);
BENCHMARK(IteracoesRegistradasHazenWilliams)->DenseRange(0, 2);
BENCHMARK(IteracoesRegistradasUniversal)->DenseRange(0, 2);
BENCHMARK(IteracoesInterrompiveisHazenWilliams)->DenseRange(0, 2);
BENCHMARK(IteracoesInterrompiveisUniversal)->DenseRange(0, 2);
BENCHMARK(PisoPow)->DenseRange(0, 2);

} // namespace
} // namespace korva::bench

BENCHMARK_MAIN();
