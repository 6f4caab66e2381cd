// The count rules of a project's grids and panels, and its field texts as
// the commands take them.
#include "model/Projeto.h"

#include "model/Numeros.h"

#include <algorithm>

namespace korva {
namespace {

// A grid sized by a count: the heading plus one per item, or the heading and
// one empty row or column while the count is not positive.
int TamanhoDaGrade(std::string_view contagem, int capacidade) {
  const int n = ContagemLimitada(contagem, capacidade);
  return n > 0 ? n + 1 : 2;
}

} // namespace

int Projeto::linhasTrechos() const { return TamanhoDaGrade(NRS, MaxTrechos); }

int Projeto::colunasNos() const { return TamanhoDaGrade(NSS, MaxNos); }

void Projeto::defineLLOPS(std::string texto) {
  LLOPS = std::move(texto);
  const int n = ContagemLimitada(LLOPS, MaxAneis);
  if (n > static_cast<int>(paineis.size()))
    paineis.resize(static_cast<std::size_t>(n));
}

void Projeto::defineNRT(int anel, std::string texto) {
  PainelAnel& p = painel(anel);
  p.NRT = std::move(texto);
  const int n = ContagemLimitada(p.NRT, MaxEntradasAnel);
  if (n > 0)
    p.linhas = n + 1;
}

bool TrocaPrimeiraVirgula(std::string& texto) {
  const std::size_t virgula = texto.find(',');
  if (virgula == std::string::npos)
    return false;
  texto[virgula] = '.';
  return true;
}

std::string Normaliza(std::string texto) {
  TrocaPrimeiraVirgula(texto);
  if (std::all_of(texto.cbegin(), texto.cend(), [](char c) { return c == ' '; }))
    return "0";
  return texto;
}

int ValorContagem(std::string_view texto) { return Inteiro(LeNumero(texto)); }

int ContagemLimitada(std::string_view texto, int capacidade) {
  return std::min(ValorContagem(texto), capacidade);
}

} // namespace korva
