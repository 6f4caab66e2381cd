// Reading the main window into the model in the fixed order, then the
// solution and the heading of the results.
#include "calc/Calculo.h"

#include "calc/Leitura.h"
#include "calc/Solucao.h"
#include "controles/Textos.h"
#include "model/Numeros.h"

namespace korva {
namespace {

// A decimal comma typed by the user becomes a point; only the first one, so
// "1,5,3" reads 1.5. Returns whether the text changed.
bool TrocaPrimeiraVirgula(QString& texto) {
  const qsizetype virgula = texto.indexOf(u',');
  if (virgula < 0)
    return false;
  texto[virgula] = u'.';
  return true;
}

double Le(QString texto) { return Finito(LeNumero(texto), "número grande demais"); }

double LeCampo(Caixa& caixa) {
  QString texto = caixa.texto();
  if (TrocaPrimeiraVirgula(texto))
    caixa.defineTexto(texto);
  return Le(texto);
}

double LeCelula(Grade& grade, int linha, int coluna) {
  QString texto = grade.celula(linha, coluna);
  if (TrocaPrimeiraVirgula(texto))
    grade.defineCelula(linha, coluna, texto);
  return Le(texto);
}

void ExigePresente(bool presente) {
  if (!presente)
    throw FalhaCalculo("contagem maior que os painéis, linhas ou colunas da janela");
}

void LeAneis(ControlesKORVA& c, Rede& rede) {
  const int llops = NumeroInteiro(rede.dados.LLOPS);
  for (int k = 1; k <= llops; ++k) {
    ExigePresente(k < c.nrtTexto.tamanho());
    Anel& anel = rede.aneis[k];
    anel.NRT = LeCampo(c.nrtTexto[k]);
    Grade& grade = c.anelplan[k];
    const int nrt = Inteiro(anel.NRT);
    for (int j = 1; j <= nrt; ++j) {
      ExigePresente(j < grade.linhas());
      const double entrada = LeCelula(grade, j, 1);
      anel.entradas[j] = entrada;
    }
  }
}

void LeTrechos(ControlesKORVA& c, Rede& rede) {
  const int nrs = NumeroInteiro(rede.dados.NRS);
  for (int i = 1; i <= nrs; ++i) {
    ExigePresente(i < c.trechoplan.linhas());
    const double JUNM = LeCelula(c.trechoplan, i, 1);
    const double JUNJ = LeCelula(c.trechoplan, i, 2);
    const double L = LeCelula(c.trechoplan, i, 3);
    const double D = LeCelula(c.trechoplan, i, 4);
    const double Q = LeCelula(c.trechoplan, i, 5);
    const double C = LeCelula(c.trechoplan, i, 6);
    const double E = LeCelula(c.trechoplan, i, 7);
    Trecho& trecho = rede.trechos[i];
    trecho.JUNM = JUNM;
    trecho.JUNJ = JUNJ;
    trecho.L = L;
    trecho.D = D;
    trecho.Q = Q;
    trecho.C = C;
    trecho.E = E;
  }
}

void LeNos(ControlesKORVA& c, Rede& rede) {
  const int nss = NumeroInteiro(rede.dados.NSS);
  for (int j = 1; j <= nss; ++j) {
    ExigePresente(j < c.cotaplan.colunas());
    const double cota = LeCelula(c.cotaplan, 1, j);
    rede.juncoes[j].COTA = cota;
  }
}

} // namespace

QString Calcula(ControlesKORVA& c, Rede& rede, Lei lei) {
  DadosProblema& dados = rede.dados;
  dados.IH = LeCampo(c.ihtexto);
  dados.T = LeCampo(c.totexto);
  dados.TPC = LeCampo(c.tpctexto);
  dados.NN = LeCampo(c.nntexto);
  dados.PC = LeCampo(c.pctexto);
  dados.LLOPS = LeCampo(c.llopstexto);
  LeAneis(c, rede);
  dados.NRS = LeCampo(c.ntretexto);
  LeTrechos(c, rede);
  dados.NSS = LeCampo(c.nsstexto);
  LeNos(c, rede);

  ResolveRede(rede, lei);

  const QString& frase =
      lei == Lei::HazenWilliams ? texto::CabecalhoHazenWilliams : texto::CabecalhoUniversal;
  return frase + texto::CabecalhoVazoesApos + TextoNumeroSimples(rede.resultados.IT) +
         texto::CabecalhoIteracoes;
}

} // namespace korva
