// The two networks of the golden report files, typed into the main window as
// a user would, commas included; tests/data holds their reports.
#pragma once

#include "tests/ui/RedeNaJanela.h"

namespace korva::teste {

// The signed pipe numbers of one loop, down its "c/sinal" column.
inline void PoeEntradas(Grade& anel, const QStringList& entradas) {
  for (int j = 1; j <= entradas.size(); ++j)
    anel.defineCelula(j, 1, entradas[j - 1]);
}

// One loop over three nodes under Hazen-Williams; supply at node 1, 20 L/s
// taken at node 2 and 2 L/s at node 3. The wide pipe 3 turns pipe 2's flow
// around, so a balanced flow is negative.
//   1 -1- 2
//    3   2
//      3
inline void DigitaTrianguloHazenWilliams(ControlesKORVA& c) {
  c.ihtexto.defineTexto(QStringLiteral("20"));
  c.totexto.defineTexto(QStringLiteral("0.0001"));
  c.tpctexto.defineTexto(QStringLiteral("0.001"));
  c.nntexto.defineTexto(QStringLiteral("1"));
  c.pctexto.defineTexto(QStringLiteral("25"));
  c.llopstexto.defineTexto(QStringLiteral("1"));
  c.nrtTexto[1].defineTexto(QStringLiteral("3"));
  PoeEntradas(c.anelplan[1], {"1", "2", "-3"});
  c.ntretexto.defineTexto(QStringLiteral("3"));
  PoeLinha(c.trechoplan, 1, {"1", "2", "100", "0.15", "22", "130", "0.1"});
  PoeLinha(c.trechoplan, 2, {"2", "3", "150", "0.10", "2", "130", "0.1"});
  PoeLinha(c.trechoplan, 3, {"1", "3", "200", "0.25", "0", "130", "0.1"});
  c.nsstexto.defineTexto(QStringLiteral("3"));
  PoeLinha(c.cotaplan, 1, {"100", "97,5", "95"});
}

// One loop of four pipes and a branch under the universal formula, pressure
// fixed at node 2; no C (the law does not use it), decimal commas typed in
// the diameter, the flow, the tolerance and an elevation.
//   1 -1- 2
//   4     2
//   4 -3- 3 -5- 5
inline void DigitaQuadradoUniversal(ControlesKORVA& c) {
  c.ihtexto.defineTexto(QStringLiteral("30"));
  c.totexto.defineTexto(QStringLiteral("0,00001"));
  c.tpctexto.defineTexto(QStringLiteral("0.001"));
  c.nntexto.defineTexto(QStringLiteral("2"));
  c.pctexto.defineTexto(QStringLiteral("28.5"));
  c.llopstexto.defineTexto(QStringLiteral("1"));
  c.nrtTexto[1].defineTexto(QStringLiteral("4"));
  PoeEntradas(c.anelplan[1], {"1", "2", "-3", "-4"});
  c.ntretexto.defineTexto(QStringLiteral("5"));
  PoeLinha(c.trechoplan, 1, {"1", "2", "300", "0.2", "25", "", "0.1"});
  PoeLinha(c.trechoplan, 2, {"2", "3", "250.7", "0,15", "12,5", "", "0.05"});
  PoeLinha(c.trechoplan, 3, {"4", "3", "280", "0.15", "7.5", "", "0.1"});
  PoeLinha(c.trechoplan, 4, {"1", "4", "260", "0.2", "17.5", "", "0.1"});
  PoeLinha(c.trechoplan, 5, {"3", "5", "120", "0.1", "10", "", "0.2"});
  c.nsstexto.defineTexto(QStringLiteral("5"));
  PoeLinha(c.cotaplan, 1, {"100", "98.25", "96", "99", "90,5"});
}

} // namespace korva::teste
