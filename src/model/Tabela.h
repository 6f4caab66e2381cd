// The model's tables: entries 0..capacity, every access from input checked,
// so an index beyond a table ends the calculation instead of corrupting memory.
#pragma once

#include "model/FalhaCalculo.h"

#include <array>
#include <climits>
#include <cmath>

namespace korva {

template <class T, int Capacidade>
class Tabela {
public:
  static constexpr int ultimo = Capacidade;

  T& operator[](int indice) { return itens_[Verifica(indice)]; }
  const T& operator[](int indice) const { return itens_[Verifica(indice)]; }

private:
  static std::size_t Verifica(int indice) {
    if (indice < 0 || indice > Capacidade)
      throw FalhaCalculo("índice fora da capacidade da tabela");
    return static_cast<std::size_t>(indice);
  }

  std::array<T, Capacidade + 1> itens_{};
};

// The whole number a count or a pipe, node or loop number stands for: the
// nearest one, halves away from zero. Values beyond ±INT_MAX saturate there
// (so negating the result is safe); every table is far smaller, so they fail
// at their first access.
inline int Inteiro(double valor) {
  if (std::isnan(valor))
    return 0;
  const double arredondado = std::round(valor);
  if (arredondado >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (arredondado <= -static_cast<double>(INT_MAX))
    return -INT_MAX;
  return static_cast<int>(arredondado);
}

} // namespace korva
