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

// The refusal of a count `n` below 0, naming `nome` as the check names the
// field, so that no walk wraps round.
[[noreturn]] inline void RecusaContagemNegativa(int n, std::string_view nome) {
  throw FalhaCalculo("contagem negativa", FalhaCalculo::Tipo::ContagemNegativa,
                     texto::Preenche(texto::ContagemNegativa, {nome, std::to_string(n)}));
}

// A count as the number of items walked; a negative one is refused.
inline int ContagemNaoNegativa(double valor, std::string_view nome) {
  const int n = Inteiro(valor);
  if (n < 0)
    RecusaContagemNegativa(n, nome);
  return n;
}

} // namespace korva
