// How the solver takes values out of the model: every number finite, every
// count and identifying number a whole number.
#pragma once

#include "model/Campo.h"
#include "model/FalhaCalculo.h"
#include "model/Tabela.h"

namespace korva {

inline double Numero(const Campo& campo) {
  return Finito(campo.numero(), "número grande demais");
}

inline int NumeroInteiro(const Campo& campo) { return Inteiro(Numero(campo)); }

} // namespace korva
