// The batch command's start: arguments, standard output and error, the
// user's decimal separator; no application object, no display, no Qt.
#include "app/Lote.h"
#include "app/Separador.h"
#include "textos/Textos.h"

#include <signal.h>

#include <cstdlib>
#include <iostream>

namespace {

void Interrompe(int) { korva::PedeInterrupcao(); }

// Ctrl+C or a polite kill stops the run between iterations and before each
// write; a second one ends the program at once. No SA_RESTART: a wait on a
// terminal or a FIFO gives up too. A signal ignored by whoever started the
// program (nohup, a background job of a script) stays ignored.
void TrataInterrupcoes() {
  struct sigaction acao {};
  acao.sa_handler = Interrompe;
  acao.sa_flags = SA_RESETHAND;
  sigemptyset(&acao.sa_mask);
  for (int sinal : {SIGINT, SIGTERM}) {
    struct sigaction atual {};
    if (sigaction(sinal, nullptr, &atual) == 0 && atual.sa_handler != SIG_IGN)
      sigaction(sinal, &acao, nullptr);
  }
}

} // namespace

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  TrataInterrupcoes();
  const std::vector<std::string> argumentos(argv + 1, argv + argc);
  int codigo = korva::ExecutaLote(argumentos, std::cout, std::cerr,
                                  korva::SeparadorDoAmbiente(std::getenv));
  if (korva::InterrupcaoPedida()) {
    std::cerr << korva::texto::LoteInterrompido;
    codigo = korva::MaisGrave(codigo, korva::SaidaInterrompida);
  }
  // ExecutaLote has flushed and checked standard output; messages that did
  // not reach standard error are a failure too, though nobody can be told.
  if (!std::cerr.flush())
    return korva::MaisGrave(codigo, korva::SaidaArquivo);
  return codigo;
}
