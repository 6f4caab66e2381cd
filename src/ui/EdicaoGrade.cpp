// Grid typing and block fill.
#include "ui/EdicaoGrade.h"


namespace korva {

namespace {

// Control characters would be invisible in a cell, read back as part of a
// number and make a saved project look like binary data.
bool EhControle(int codigo) {
  return codigo < 0x20 || (codigo >= 0x7F && codigo < 0xA0);
}

} // namespace

void Digita(Grade& grade, int codigo) {
  if (!grade.temCelulaAtual() || (codigo != TeclaRetrocesso && EhControle(codigo)))
    return;
  QString texto = grade.texto();
  if (codigo == TeclaRetrocesso) {
    if (texto.isEmpty())
      return;
    const bool parSubstituto =
        texto.size() >= 2 && texto.back().isLowSurrogate() && texto[texto.size() - 2].isHighSurrogate();
    texto.chop(parSubstituto ? 2 : 1);
  } else {
    texto.append(QChar(static_cast<char16_t>(codigo)));
  }
  grade.defineTexto(texto);
}

void PreencheBloco(Grade& grade) {
  const QString texto = grade.celula(grade.linhaAncora(), grade.colunaAncora());
  const Grade::Bloco bloco = grade.selecao();
  for (int linha = bloco.linhaInicial; linha <= bloco.linhaFinal; ++linha)
    for (int coluna = bloco.colunaInicial; coluna <= bloco.colunaFinal; ++coluna) {
      grade.visitaCelula(linha, coluna);
      grade.defineTexto(texto);
    }
}

} // namespace korva
