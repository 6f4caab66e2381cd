// A count of the model as the check and the export walk it: the whole number
// typed, and the entries of its table that the walk may visit without a throw.
#pragma once

#include "model/Campo.h"
#include "model/Tabela.h"

#include <algorithm>

namespace korva {

struct Contagem {
  int digitada; // nearest whole number, as the solver rounds it
  int lida;     // digitada within 0..capacity
};

inline Contagem LeContagem(const Campo& campo, int capacidade) {
  const int digitada = Inteiro(campo.numero());
  return {digitada, std::clamp(digitada, 0, capacidade)};
}

} // namespace korva
