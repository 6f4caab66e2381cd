// The batch command's start: arguments, standard output and error, the
// user's decimal separator; no application object, no display, no Qt.
#include "app/Lote.h"
#include "app/Separador.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> argumentos(argv + 1, argv + argc);
  const int codigo = korva::ExecutaLote(argumentos, std::cout, std::cerr,
                                        korva::SeparadorDoAmbiente(std::getenv));
  // ExecutaLote has flushed and checked standard output; messages that did
  // not reach standard error are a failure too, though nobody can be told.
  if (!std::cerr.flush())
    return korva::MaisGrave(codigo, korva::SaidaArquivo);
  return codigo;
}
