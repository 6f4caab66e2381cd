// Fills the main window's controls with the two-loop test network, as a user
// would have typed it.
#pragma once

#include "controles/ControlesKORVA.h"

#include <QStringList>

namespace korva::teste {

inline void PoeLinha(Grade& grade, int linha, const QStringList& celulas) {
  for (int coluna = 1; coluna <= celulas.size(); ++coluna)
    grade.defineCelula(linha, coluna, celulas[coluna - 1]);
}

// Two loops over six nodes, pipe 4 shared, supply at node 1 (L/s, m, mm).
inline void DigitaDuasMalhas(ControlesKORVA& c) {
  c.ihtexto.defineTexto(QStringLiteral("100"));
  c.totexto.defineTexto(QStringLiteral("0"));
  c.tpctexto.defineTexto(QStringLiteral("0.0001"));
  c.nntexto.defineTexto(QStringLiteral("1"));
  c.pctexto.defineTexto(QStringLiteral("30"));
  c.llopstexto.defineTexto(QStringLiteral("2"));
  c.nrtTexto[1].defineTexto(QStringLiteral("4"));
  c.nrtTexto[2].defineTexto(QStringLiteral("4"));
  const QStringList anel1{"1", "4", "-6", "-3"};
  const QStringList anel2{"2", "5", "-7", "-4"};
  for (int j = 1; j <= 4; ++j) {
    c.anelplan[1].defineCelula(j, 1, anel1[j - 1]);
    c.anelplan[2].defineCelula(j, 1, anel2[j - 1]);
  }
  c.ntretexto.defineTexto(QStringLiteral("7"));
  PoeLinha(c.trechoplan, 1, {"1", "2", "300", "0.20", "60", "130", "0.1"});
  PoeLinha(c.trechoplan, 2, {"2", "3", "250", "0.15", "30", "130", "0.1"});
  PoeLinha(c.trechoplan, 3, {"1", "4", "200", "0.15", "40", "130", "0.1"});
  PoeLinha(c.trechoplan, 4, {"2", "5", "220", "0.10", "30", "130", "0.1"});
  PoeLinha(c.trechoplan, 5, {"3", "6", "180", "0.10", "10", "130", "0.1"});
  PoeLinha(c.trechoplan, 6, {"4", "5", "310", "0.15", "20", "130", "0.1"});
  PoeLinha(c.trechoplan, 7, {"5", "6", "260", "0.20", "50", "130", "0.1"});
  c.nsstexto.defineTexto(QStringLiteral("6"));
  PoeLinha(c.cotaplan, 1, {"100", "98", "97", "99", "96", "95"});
}

} // namespace korva::teste
