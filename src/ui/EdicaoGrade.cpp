// Grid typing and block fill.
#include "ui/EdicaoGrade.h"


namespace korva {

void Digita(Grade& grade, int codigo) {
  if (!grade.temCelulaAtual() || codigo == TeclaEnter)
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
  const QString texto = grade.texto();
  const Grade::Bloco bloco = grade.selecao();
  for (int linha = bloco.linhaInicial; linha <= bloco.linhaFinal; ++linha)
    for (int coluna = bloco.colunaInicial; coluna <= bloco.colunaFinal; ++coluna) {
      grade.defineCelulaAtual(linha, coluna);
      grade.defineTexto(texto);
    }
}

} // namespace korva
