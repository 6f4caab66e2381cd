// korva-calc run in process on a list of arguments, with the point as the
// environment's decimal separator: its status and what it wrote.
#pragma once

#include "app/Lote.h"

#include <sstream>
#include <string>
#include <vector>

namespace korva {

struct Execucao {
  int codigo;
  std::string saida;
  std::string erros;
};

inline Execucao Executa(const std::vector<std::string>& argumentos) {
  std::ostringstream saida;
  std::ostringstream erros;
  const int codigo = ExecutaLote(argumentos, saida, erros, ".");
  return {codigo, saida.str(), erros.str()};
}

} // namespace korva
