// Reading a project's texts into the model in the fixed order, then the
// solution and the heading of the results.
#include "calc/Calculo.h"

#include "calc/Leitura.h"
#include "calc/Solucao.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

#include <type_traits>

namespace korva {
namespace {

double Le(const std::string& texto) { return Finito(LeNumero(texto), "número grande demais"); }

void ExigePresente(bool presente) {
  if (!presente)
    throw FalhaCalculo("contagem maior que os painéis, linhas ou colunas da janela");
}

void ExigeNaTabela(const Campo& contagem, int capacidade, FalhaCalculo::Tipo tabela) {
  if (NumeroInteiro(contagem) > capacidade)
    throw FalhaCalculo("contagem além da capacidade da tabela", tabela);
}

// Reads fields the way the calculation does; with `Reescreve` a corrected
// decimal comma is written back into the project's text.
template <bool Reescreve>
class Leitor {
public:
  using Entrada = std::conditional_t<Reescreve, Projeto, const Projeto>;

  Leitor(Entrada& projeto, Rede& rede) : p_(projeto), rede_(rede) {}

  void LeTudo() {
    DadosProblema& dados = rede_.dados;
    dados.IH = Texto(p_.IH);
    dados.T = Texto(p_.T);
    dados.TPC = Texto(p_.TPC);
    dados.NN = Texto(p_.NN);
    dados.PC = Texto(p_.PC);
    dados.LLOPS = Texto(p_.LLOPS, [this](auto t) { p_.defineLLOPS(std::move(t)); });
    ExigeNaTabela(dados.LLOPS, MaxAneis, FalhaCalculo::Tipo::AneisAlemDaTabela);
    LeAneis();
    dados.NRS = Texto(p_.NRS);
    ContagemNaoNegativa(Numero(dados.NRS), texto::TotalDeTrechos);
    ExigeNaTabela(dados.NRS, MaxTrechos, FalhaCalculo::Tipo::TrechosAlemDaTabela);
    LeTrechos();
    dados.NSS = Texto(p_.NSS);
    ContagemNaoNegativa(Numero(dados.NSS), texto::NumeroDeNos);
    ExigeNaTabela(dados.NSS, MaxNos, FalhaCalculo::Tipo::NosAlemDaTabela);
    LeNos();
  }

private:
  // The value of a text; a corrected comma goes back through `reescreve`,
  // which runs a count's rule where the text is a count.
  template <class Reescrita>
  double Texto(const std::string& original, Reescrita reescreve) {
    // Most texts hold no comma and are read where they stand, uncopied.
    if (original.find(',') == std::string::npos)
      return Le(original);
    std::string texto = original;
    TrocaPrimeiraVirgula(texto);
    if constexpr (Reescreve)
      reescreve(texto);
    return Le(texto);
  }

  template <class T>
  double Texto(T& texto) {
    return Texto(texto, [&](std::string corrigido) {
      if constexpr (!std::is_const_v<T>)
        texto = std::move(corrigido);
    });
  }

  void LeAneis() {
    const int llops = NumeroInteiro(rede_.dados.LLOPS);
    for (int k = 1; k <= llops; ++k) {
      ExigePresente(k <= static_cast<int>(p_.paineis.size()));
      Anel& anel = rede_.aneis[k];
      auto& painel = p_.painel(k);
      anel.NRT = Texto(painel.NRT, [this, k](auto t) { p_.defineNRT(k, std::move(t)); });
      ExigeNaTabela(anel.NRT, MaxEntradasAnel, FalhaCalculo::Tipo::EntradasAlemDaTabela);
      const int nrt = Inteiro(anel.NRT);
      for (int j = 1; j <= nrt; ++j) {
        ExigePresente(j < painel.linhas);
        anel.entradas[j] = Texto(painel.entradas[static_cast<std::size_t>(j)]);
      }
    }
  }

  void LeTrechos() {
    const int nrs = NumeroInteiro(rede_.dados.NRS);
    for (int i = 1; i <= nrs; ++i) {
      ExigePresente(i < p_.linhasTrechos());
      Trecho& trecho = rede_.trechos[i];
      auto& celulas = p_.trechos[static_cast<std::size_t>(i)];
      trecho.JUNM = Texto(celulas[1]);
      trecho.JUNJ = Texto(celulas[2]);
      trecho.L = Texto(celulas[3]);
      trecho.COMPRIMENTO = trecho.L;
      trecho.D = Texto(celulas[4]);
      trecho.Q = Texto(celulas[5]);
      trecho.C = Texto(celulas[6]);
      trecho.E = Texto(celulas[7]);
    }
  }

  void LeNos() {
    const int nss = NumeroInteiro(rede_.dados.NSS);
    for (int j = 1; j <= nss; ++j) {
      ExigePresente(j < p_.colunasNos());
      rede_.juncoes[j].COTA = Texto(p_.cotas[static_cast<std::size_t>(j)]);
    }
  }

  Entrada& p_;
  Rede& rede_;
};

} // namespace

void LeEntrada(Projeto& projeto, Rede& rede) { Leitor<true>(projeto, rede).LeTudo(); }

Rede LeEntradaSemAlterar(const Projeto& projeto) {
  Rede rede;
  Leitor<false>(projeto, rede).LeTudo();
  return rede;
}

std::string Calcula(Projeto& projeto, Rede& rede, Lei lei, const Continuacao& continua) {
  LeEntrada(projeto, rede);
  ResolveRede(rede, lei, continua);
  rede.resultados.Formulacao = lei;
  rede.resultados.CALCULADO = true;

  const std::string_view frase = lei == Lei::HazenWilliams ? texto::CabecalhoHazenWilliams
                                  : lei == Lei::HazenWilliamsEpanet
                                      ? texto::CabecalhoHazenWilliamsEpanet
                                      : texto::CabecalhoUniversal;
  std::string cabecalho(frase);
  cabecalho += texto::CabecalhoVazoesApos;
  cabecalho += TextoNumeroSimples(rede.resultados.IT);
  cabecalho += texto::CabecalhoIteracoes;
  return cabecalho;
}

void UsaVazoesCalculadas(Projeto& projeto, const Rede& rede) {
  const int nrs = NumeroInteiro(rede.dados.NRS);
  for (int i = 1; i <= nrs; ++i)
    projeto.trechos[static_cast<std::size_t>(i)][5] = TextoNumeroExato(rede.trechos[i].Q);
}

namespace {

std::string_view MensagemDoTipo(FalhaCalculo::Tipo tipo) {
  switch (tipo) {
  case FalhaCalculo::Tipo::PressoesSemLigacao:
    return texto::PressoesSemLigacao;
  case FalhaCalculo::Tipo::TrechosAlemDaTabela:
    return texto::TrechosAlemDaTabela;
  case FalhaCalculo::Tipo::NosAlemDaTabela:
    return texto::NosAlemDaTabela;
  case FalhaCalculo::Tipo::AneisAlemDaTabela:
    return texto::AneisAlemDaTabela;
  case FalhaCalculo::Tipo::EntradasAlemDaTabela:
    return texto::EntradasAlemDaTabela;
  case FalhaCalculo::Tipo::CNuloComRugosidade:
    return texto::CNuloComRugosidade;
  case FalhaCalculo::Tipo::ContagemNegativa:
    return {}; // the field's line says it all
  case FalhaCalculo::Tipo::DadosInvalidos:
    break;
  }
  return texto::VerifiqueDados;
}

} // namespace

std::string MensagemDeFalha(const FalhaCalculo& falha) {
  std::string mensagem(MensagemDoTipo(falha.tipo()));
  if (!falha.onde().empty()) {
    if (!mensagem.empty())
      mensagem += '\n';
    mensagem += falha.onde();
  }
  return mensagem;
}

} // namespace korva
