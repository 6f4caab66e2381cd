// The calculation record: the project read and solved as a calculation does,
// with the balancing's record on.
#include "calc/Memoria.h"

#include "calc/Calculo.h"
#include "calc/Solucao.h"

namespace korva {

MemoriaCalculo RegistraCalculo(const Projeto& projeto, Lei lei, Correcao correcao,
                               const Continuacao& continua) {
  MemoriaCalculo memoria;
  memoria.lei = lei;
  memoria.correcao = correcao;
  try {
    Rede rede = LeEntradaSemAlterar(projeto);
    PreparaPressoes(rede);
    CalculaCoeficientes(rede, lei);
    EquilibraAneis(rede, lei, correcao, memoria, continua);
    CalculaResultados(rede, lei);
    const int nrs = Alcance(rede.dados.NRS, rede.trechos);
    memoria.vazoes.assign(static_cast<std::size_t>(nrs) + 1, 0.0);
    for (int i = 1; i <= nrs; ++i)
      memoria.vazoes[static_cast<std::size_t>(i)] = rede.trechos[i].Q;
  } catch (const FalhaCalculo& falha) {
    memoria.falha = std::string(MensagemDeFalha(falha));
  }
  return memoria;
}

} // namespace korva
