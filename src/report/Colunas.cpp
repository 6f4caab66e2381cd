// Placing fields at columns, with the new line when a field would start left
// of where the line already is, and flattening placed lines to characters.
#include "report/Colunas.h"

#include <QtGlobal>

namespace korva {

std::vector<LinhaPosicionada> Posiciona(const std::vector<LinhaRelatorio>& linhas) {
  std::vector<LinhaPosicionada> posicionadas;
  for (const LinhaRelatorio& linha : linhas) {
    posicionadas.emplace_back();
    qsizetype comprimento = 0;
    for (const CampoRelatorio& campo : linha) {
      Q_ASSERT(campo.coluna >= 1);
      const qsizetype antes = campo.coluna - 1;
      if (comprimento > antes)
        posicionadas.emplace_back();
      posicionadas.back().campos.push_back(campo);
      // An empty field still brings the line up to its column.
      comprimento = antes + campo.texto.size();
    }
  }
  return posicionadas;
}

QStringList TextoDasLinhas(const std::vector<LinhaPosicionada>& linhas) {
  QStringList textos;
  textos.reserve(static_cast<qsizetype>(linhas.size()));
  for (const LinhaPosicionada& linha : linhas) {
    QString texto;
    for (const CampoRelatorio& campo : linha.campos) {
      texto = texto.leftJustified(campo.coluna - 1, u' ');
      texto.append(campo.texto);
    }
    textos.append(texto);
  }
  return textos;
}

} // namespace korva
