// The other program's shared library: the batch command's library called
// from inside it, so that every static library of the core is linked in.
#include "Relatorio.h"

#include "app/Lote.h"

#include <iostream>
#include <sstream>

std::string RelatorioDoProjeto(const std::string& caminho) {
  std::ostringstream relatorio;
  if (korva::ExecutaLote({"--ponto", caminho}, relatorio, std::cerr, ".") != korva::SaidaSucesso)
    return {};
  return relatorio.str();
}
