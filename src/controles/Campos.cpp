// Normalising field texts and reading counts.
#include "controles/Campos.h"

#include "model/Numeros.h"
#include "model/Tabela.h"

#include <algorithm>

namespace korva {

bool TrocaPrimeiraVirgula(QString& texto) {
  const qsizetype virgula = texto.indexOf(u',');
  if (virgula < 0)
    return false;
  texto[virgula] = u'.';
  return true;
}

QString Normaliza(QString texto) {
  TrocaPrimeiraVirgula(texto);
  if (std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c == u' '; }))
    return QStringLiteral("0");
  return texto;
}

int ValorContagem(const QString& texto) { return Inteiro(LeNumero(texto)); }

int ContagemLimitada(const QString& texto, int capacidade) {
  return std::min(ValorContagem(texto), capacidade);
}

} // namespace korva
