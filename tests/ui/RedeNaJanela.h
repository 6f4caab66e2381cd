// Fills the main window's controls with a test network, as a user would have
// typed it.
#pragma once

#include "controles/ControlesKORVA.h"
#include "tests/Redes.h"

#include <QStringList>

#include <cstddef>
#include <vector>

namespace korva::teste {

inline void PoeLinha(Grade& grade, int linha, const QStringList& celulas) {
  for (int coluna = 1; coluna <= celulas.size(); ++coluna)
    grade.defineCelula(linha, coluna, celulas[coluna - 1]);
}

// In the order of Digita for a project, each count before the cells it shows.
inline void Digita(ControlesKORVA& c, const RedeDigitada& rede) {
  auto linha = [](const std::vector<const char*>& celulas) {
    QStringList textos;
    for (const char* celula : celulas)
      textos.push_back(QString::fromUtf8(celula));
    return textos;
  };
  c.ihtexto.defineTexto(QString::fromUtf8(rede.IH));
  c.totexto.defineTexto(QString::fromUtf8(rede.T));
  c.tpctexto.defineTexto(QString::fromUtf8(rede.TPC));
  c.nntexto.defineTexto(QString::fromUtf8(rede.NN));
  c.pctexto.defineTexto(QString::fromUtf8(rede.PC));
  const int aneis = static_cast<int>(rede.aneis.size());
  c.llopstexto.defineTexto(QString::number(aneis));
  for (int k = 1; k <= aneis; ++k)
    c.nrtTexto[k].defineTexto(QString::number(rede.aneis[static_cast<std::size_t>(k - 1)].size()));
  for (int k = 1; k <= aneis; ++k) {
    const QStringList entradas = linha(rede.aneis[static_cast<std::size_t>(k - 1)]);
    for (int j = 1; j <= entradas.size(); ++j)
      c.anelplan[k].defineCelula(j, 1, entradas[j - 1]);
  }
  c.ntretexto.defineTexto(QString::number(rede.trechos.size()));
  for (std::size_t i = 0; i < rede.trechos.size(); ++i)
    PoeLinha(c.trechoplan, static_cast<int>(i + 1), linha(rede.trechos[i]));
  c.nsstexto.defineTexto(QString::number(rede.cotas.size()));
  PoeLinha(c.cotaplan, 1, linha(rede.cotas));
}

inline void DigitaDuasMalhas(ControlesKORVA& c) { Digita(c, redes::DuasMalhas); }

} // namespace korva::teste
