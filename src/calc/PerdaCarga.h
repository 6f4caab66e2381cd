// Head loss of a pipe, R·|q|^n with the sign of q, written as R·q·|q|^(n−1):
// the Hardy Cross sums need |q|^(n−1) for the derivative too, so each entry
// costs a single power evaluation.
#pragma once

#include "calc/Constantes.h"
#include "calc/Potencia.h"
#include "model/Lei.h"

#include <span>

namespace korva {

// emLote: the power is worth computing for many entries at once, through
// PotenciasDerivadas, which gives PotenciaDerivada's bits. The universal
// law's power is the flow itself, which a batch would only copy.
// Hazen-Williams in either set of constants, Q^n and Q^(n−1) by their own literals.
template <const double& n, const double& derivada> struct PerdaHazenWilliamsCom {
  static constexpr double expoente = n;
  static constexpr bool emLote = true;
  static double PotenciaDerivada(double vazao) { return Potencia<derivada>(vazao); }
  // potencias[j] = |vazoes[trechos[j]]|^(n−1).
  static void PotenciasDerivadas(const double* vazoes, std::span<const int> trechos,
                                 std::span<double> potencias) {
    PotenciasDasVazoes<derivada>(vazoes, trechos, potencias);
  }
};
using PerdaHazenWilliams =
    PerdaHazenWilliamsCom<constante::ExpoenteVazaoHW, constante::ExpoenteDerivadaHW>;
using PerdaHazenWilliamsEpanet =
    PerdaHazenWilliamsCom<constante::ExpoenteVazaoHWEpanet, constante::ExpoenteDerivadaHWEpanet>;

struct PerdaUniversal {
  static constexpr double expoente = 2.0;
  static constexpr bool emLote = false;
  static double PotenciaDerivada(double vazao) { return vazao; }
};

// Runs `acao` with the head-loss type of `lei`, so loops over pipes are
// compiled once per law without a branch per pipe.
template <class Acao>
decltype(auto) ComPerda(Lei lei, Acao&& acao) {
  switch (lei) {
  case Lei::HazenWilliams: return acao(PerdaHazenWilliams{});
  case Lei::HazenWilliamsEpanet: return acao(PerdaHazenWilliamsEpanet{});
  case Lei::Universal: break;
  }
  return acao(PerdaUniversal{});
}

} // namespace korva
