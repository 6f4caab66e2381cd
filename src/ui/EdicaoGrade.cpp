// Grid typing, block fill and count values.
#include "ui/EdicaoGrade.h"

#include "model/Numeros.h"
#include "model/Tabela.h"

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

int ValorContagem(const QString& texto) { return Inteiro(LeNumero(texto)); }

} // namespace korva
