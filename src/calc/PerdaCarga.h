// Head loss of a pipe, R·|q|^n with the sign of q, written as R·q·|q|^(n−1):
// the Hardy Cross sums need |q|^(n−1) for the derivative too, so each entry
// costs a single power evaluation.
#pragma once

#include "calc/Constantes.h"
#include "model/Lei.h"

#include <cmath>

namespace korva {

struct PerdaHazenWilliams {
  static constexpr double expoente = constante::ExpoenteVazaoHW;
  static double PotenciaDerivada(double vazao) {
    return std::pow(vazao, constante::ExpoenteDerivadaHW);
  }
};

struct PerdaUniversal {
  static constexpr double expoente = 2.0;
  static double PotenciaDerivada(double vazao) { return vazao; }
};

// Runs `acao` with the head-loss type of `lei`, so loops over pipes are
// compiled once per law without a branch per pipe.
template <class Acao>
decltype(auto) ComPerda(Lei lei, Acao&& acao) {
  if (lei == Lei::HazenWilliams)
    return acao(PerdaHazenWilliams{});
  return acao(PerdaUniversal{});
}

} // namespace korva
