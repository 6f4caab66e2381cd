// Reading the main window into the model in the fixed order, then the
// solution and the heading of the results.
#include "calc/Calculo.h"

#include "calc/Leitura.h"
#include "calc/Solucao.h"
#include "controles/Campos.h"
#include "controles/Textos.h"
#include "model/Numeros.h"

#include <type_traits>

namespace korva {
namespace {

double Le(const QString& texto) { return Finito(LeNumero(texto), "número grande demais"); }

void ExigePresente(bool presente) {
  if (!presente)
    throw FalhaCalculo("contagem maior que os painéis, linhas ou colunas da janela");
}

void ExigeNaoNegativa(const Campo& contagem) {
  if (NumeroInteiro(contagem) < 0)
    throw FalhaCalculo("contagem negativa");
}

// Reads fields the way the calculation does; with `Reescreve` a corrected
// decimal comma is written back into the field or cell.
template <bool Reescreve>
class Leitor {
public:
  using Controles = std::conditional_t<Reescreve, ControlesKORVA, const ControlesKORVA>;
  using CaixaLida = std::conditional_t<Reescreve, Caixa, const Caixa>;
  using GradeLida = std::conditional_t<Reescreve, Grade, const Grade>;

  Leitor(Controles& controles, Rede& rede) : c_(controles), rede_(rede) {}

  void LeTudo() {
    DadosProblema& dados = rede_.dados;
    dados.IH = Campo_(c_.ihtexto);
    dados.T = Campo_(c_.totexto);
    dados.TPC = Campo_(c_.tpctexto);
    dados.NN = Campo_(c_.nntexto);
    dados.PC = Campo_(c_.pctexto);
    dados.LLOPS = Campo_(c_.llopstexto);
    LeAneis();
    dados.NRS = Campo_(c_.ntretexto);
    ExigeNaoNegativa(dados.NRS);
    LeTrechos();
    dados.NSS = Campo_(c_.nsstexto);
    ExigeNaoNegativa(dados.NSS);
    LeNos();
  }

private:
  double Campo_(CaixaLida& caixa) {
    QString texto = caixa.texto();
    if (TrocaPrimeiraVirgula(texto)) {
      if constexpr (Reescreve)
        caixa.defineTexto(texto);
    }
    return Le(texto);
  }

  double Celula(GradeLida& grade, int linha, int coluna) {
    QString texto = grade.celula(linha, coluna);
    if (TrocaPrimeiraVirgula(texto)) {
      if constexpr (Reescreve)
        grade.defineCelula(linha, coluna, texto);
    }
    return Le(texto);
  }

  void LeAneis() {
    const int llops = NumeroInteiro(rede_.dados.LLOPS);
    for (int k = 1; k <= llops; ++k) {
      ExigePresente(k < c_.nrtTexto.tamanho());
      Anel& anel = rede_.aneis[k];
      anel.NRT = Campo_(c_.nrtTexto[k]);
      GradeLida& grade = c_.anelplan[k];
      const int nrt = Inteiro(anel.NRT);
      for (int j = 1; j <= nrt; ++j) {
        ExigePresente(j < grade.linhas());
        anel.entradas[j] = Celula(grade, j, 1);
      }
    }
  }

  void LeTrechos() {
    const int nrs = NumeroInteiro(rede_.dados.NRS);
    GradeLida& grade = c_.trechoplan;
    for (int i = 1; i <= nrs; ++i) {
      ExigePresente(i < grade.linhas());
      Trecho& trecho = rede_.trechos[i];
      trecho.JUNM = Celula(grade, i, 1);
      trecho.JUNJ = Celula(grade, i, 2);
      trecho.L = Celula(grade, i, 3);
      trecho.D = Celula(grade, i, 4);
      trecho.Q = Celula(grade, i, 5);
      trecho.C = Celula(grade, i, 6);
      trecho.E = Celula(grade, i, 7);
    }
  }

  void LeNos() {
    const int nss = NumeroInteiro(rede_.dados.NSS);
    GradeLida& grade = c_.cotaplan;
    for (int j = 1; j <= nss; ++j) {
      ExigePresente(j < grade.colunas());
      rede_.juncoes[j].COTA = Celula(grade, 1, j);
    }
  }

  Controles& c_;
  Rede& rede_;
};

} // namespace

void LeJanela(ControlesKORVA& controles, Rede& rede) { Leitor<true>(controles, rede).LeTudo(); }

Rede LeJanelaSemAlterar(const ControlesKORVA& controles) {
  Rede rede;
  Leitor<false>(controles, rede).LeTudo();
  return rede;
}

QString Calcula(ControlesKORVA& controles, Rede& rede, Lei lei) {
  LeJanela(controles, rede);
  ResolveRede(rede, lei);
  rede.resultados.Formulacao = static_cast<int>(lei);
  rede.resultados.CALCULADO = true;

  const QString& frase =
      lei == Lei::HazenWilliams ? texto::CabecalhoHazenWilliams : texto::CabecalhoUniversal;
  return frase + texto::CabecalhoVazoesApos + TextoNumeroSimples(rede.resultados.IT) +
         texto::CabecalhoIteracoes;
}

const QString& MensagemDeFalha(const FalhaCalculo& falha) {
  return falha.tipo() == FalhaCalculo::Tipo::PressoesSemLigacao ? texto::PressoesSemLigacao
                                                                : texto::VerifiqueDados;
}

} // namespace korva
