// Passes when the shared library's report of a project is the stored report
// byte for byte: ConfereRelatorio PROJETO.KRV ESPERADO.DAT.
#include "Relatorio.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char* argv[]) {
  if (argc != 3)
    return 2;
  std::ifstream arquivo(argv[2], std::ios::binary);
  const std::string esperado{std::istreambuf_iterator<char>(arquivo), {}};
  const std::string relatorio = RelatorioDoProjeto(argv[1]);
  if (esperado.empty() || relatorio != esperado) {
    std::cerr << "the report of " << argv[1] << " is not " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
