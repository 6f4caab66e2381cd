// How the solver takes values out of the model: every number finite, every
// count and identifying number a whole number.
#pragma once

#include "model/Campo.h"
#include "model/FalhaCalculo.h"
#include "model/Tabela.h"
#include "textos/Textos.h"

#include <string>
#include <string_view>

namespace korva {

inline double Numero(const Campo& campo) {
  return Finito(campo.numero(), "número grande demais");
}

inline int NumeroInteiro(const Campo& campo) { return Inteiro(Numero(campo)); }

// A count as the number of items walked: a negative one is refused, naming
// `nome` as the check names the field, so that no walk wraps round.
inline int ContagemNaoNegativa(double valor, std::string_view nome) {
  const int n = Inteiro(valor);
  if (n < 0)
    throw FalhaCalculo("contagem negativa", FalhaCalculo::Tipo::ContagemNegativa,
                       texto::Preenche(texto::ContagemNegativa, {nome, std::to_string(n)}));
  return n;
}

} // namespace korva
