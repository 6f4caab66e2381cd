// One chain of the design search: a greedy descent by unit head loss, then
// local improvement restarted from perturbed designs, on its own budget.
#pragma once

#include "dimensiona/Avaliacao.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace korva {

// What the chains share and never change: the pipes that may change, and
// the sizes they choose from as the project will hold them. A size that
// costs no less than a larger one is left out, so that every size is
// dearer than the ones below it: a step down always saves.
struct EspacoBusca {
  std::vector<int> livres;           // pipe numbers, ascending
  std::vector<double> comprimentos;  // of each free pipe, m
  std::vector<std::size_t> tubos;    // the catalogue's index of each size, increasing
  std::vector<double> metros;        // those diameters as the project's text reads, m
  std::vector<double> precos;        // their cost per metre, R$/m, increasing
  std::vector<double> diametrosBase; // m, pipes 1..NRS; the frozen ones keep theirs
  double custoFixo = 0;              // the frozen pipes, R$

  // A design: the catalogue index of each free pipe.
  double Custo(const std::vector<int>& escolha) const;
  std::vector<double> Diametros(const std::vector<int>& escolha) const;
};

// Progress every chain adds to, read by the coordinating thread.
struct PlacarBusca {
  std::atomic<long long> avaliacoes = 0;
  std::atomic<double> melhorCusto; // R$, infinity while none is viable
  std::atomic<bool> parar = false;
};

struct FimCadeia {
  bool viavel = false;
  std::vector<int> escolha;
  Avaliacao avaliacao; // of `escolha`
  double custo = 0;
  long long avaliacoes = 0;
};

// Chain `cadeia` of the search seeded `semente`: its course depends on these
// and its budget alone, never on the thread that runs it or on the other
// chains, so that the combined result does not depend on the number of
// threads. It starts from every free pipe at the largest size; chain 0
// descends in the exact order of the unit head losses. `avaliador` must
// stop a balance when `placar` says stop, which ends the chain.
FimCadeia ExecutaCadeia(const EspacoBusca& espaco, Avaliador& avaliador, std::uint64_t semente,
                        int cadeia, long long cota, PlacarBusca& placar);

} // namespace korva
