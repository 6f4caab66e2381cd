// The report's rows at their fixed columns and patterns. Indices are clamped
// into the tables, so a report never meets the calculation's table failure.
#include "report/Relatorio.h"

#include "controles/Textos.h"
#include "model/Numeros.h"

#include <algorithm>

namespace korva {
namespace {

// The entries 1..n of a table that a count reaches.
template <class T, int Capacidade>
int Alcance(const Campo& contagem, const Tabela<T, Capacidade>&) {
  return std::clamp(Inteiro(contagem.numero()), 0, Capacidade);
}

// A scalar without a pattern: the text the project file stored, unchanged;
// nothing while still empty; otherwise the general print form.
QString Escalar(const Campo& campo) {
  if (campo.ehTexto())
    return campo.texto();
  if (campo.vazio())
    return {};
  return FormaImpressao(campo.numero());
}

class Montador {
public:
  Montador(const Rede& rede, const Grade& trechoplan, const Grade& cotaplan, QChar separador)
      : rede_(rede), trechoplan_(trechoplan), cotaplan_(cotaplan), separador_(separador),
        nrs_(Alcance(rede.dados.NRS, rede.trechos)), nss_(Alcance(rede.dados.NSS, rede.juncoes)) {}

  std::vector<LinhaRelatorio> Monta() {
    Escalares();
    DadosDosTrechos();
    DadosDosNos();
    if (rede_.resultados.CALCULADO)
      ParteResultados();
    return std::move(linhas_);
  }

private:
  void Vazia() { linhas_.emplace_back(); }
  void Linha(int coluna, const QString& texto) { linhas_.push_back({{coluna, texto}}); }
  QString Padrao(double valor, QStringView padrao) const {
    return FormataPadrao(valor, padrao, separador_);
  }

  void Escalares() {
    const DadosProblema& d = rede_.dados;
    Linha(1, texto::TituloDadosProblema);
    Vazia();
    Vazia();
    Linha(1, texto::RotuloNRS + Escalar(d.NRS));
    Vazia();
    Linha(1, texto::RotuloNSS + Escalar(d.NSS));
    Vazia();
    Linha(1, texto::RotuloLLOPS + Escalar(d.LLOPS));
    Vazia();
    Linha(1, texto::RotuloIH + Escalar(d.IH));
    Vazia();
    Linha(1, texto::RotuloT + Escalar(d.T) + texto::UnidadeT);
    Vazia();
    Linha(1, texto::RotuloTPC + Escalar(d.TPC) + texto::UnidadeTPC);
    Vazia();
    Linha(1, texto::RotuloNN + Escalar(d.NN));
    Vazia();
    Linha(1, texto::RotuloPC + Escalar(d.PC));
    Vazia();
    Vazia();
  }

  // The row number's pattern leaves two blanks before it, so a pipe or node
  // number starts at column 3 and from 10 upwards takes four characters.
  CampoRelatorio NumeroDaLinha(int i) const { return {1, Padrao(i, u"  ##")}; }

  // The entered length and initial flow survive only in the grid; they are
  // read as typed, so a decimal comma ends the number there.
  void DadosDosTrechos() {
    Linha(1, texto::TituloDadosTrechos);
    Vazia();
    Linha(1, texto::ColunasDadosTrechos);
    for (int i = 1; i <= nrs_; ++i) {
      const Trecho& t = rede_.trechos[i];
      linhas_.push_back({NumeroDaLinha(i),
                         {13, Padrao(t.JUNM.numero(), u"##")},
                         {20, Padrao(t.JUNJ.numero(), u"##")},
                         {25, Padrao(LeNumero(trechoplan_.celula(i, 3)), u"####")},
                         {32, Padrao(t.D.numero(), u"0.000")},
                         {40, Padrao(LeNumero(trechoplan_.celula(i, 5)), u"##0.00")},
                         {49, Padrao(t.C.numero(), u"###")},
                         {55, Padrao(t.E.numero(), u"0.0000")}});
    }
    Vazia();
  }

  void DadosDosNos() {
    Linha(1, texto::ColunasDadosNos);
    for (int j = 1; j <= nss_; ++j)
      linhas_.push_back(
          {NumeroDaLinha(j), {15, Padrao(LeNumero(cotaplan_.celula(1, j)), u"###.##")}});
  }

  void ParteResultados() {
    const Resultados& r = rede_.resultados;
    Vazia();
    const bool hazenWilliams = r.Formulacao == 1; // 2 is the universal formula
    Linha(1, hazenWilliams ? texto::RelatorioHazenWilliams : texto::RelatorioUniversal);
    Vazia();
    Linha(1, texto::VazoesApos + FormaImpressao(r.IT) + texto::IteracoesSao);
    Vazia();
    Vazia();
    Linha(1, texto::ColunasResultadosTrechos);
    for (int i = 1; i <= nrs_; ++i) {
      const Trecho& t = rede_.trechos[i];
      linhas_.push_back({NumeroDaLinha(i),
                         {12, Padrao(t.Q, u"##0.00")},
                         {22, Padrao(t.VEL, u"0.00")},
                         {33, Padrao(t.VMAX, u"0.00")}});
    }
    Vazia();
    Linha(1, texto::ColunasResultadosNos);
    for (int j = 1; j <= nss_; ++j) {
      const Juncao& no = rede_.juncoes[j];
      linhas_.push_back({NumeroDaLinha(j),
                         {13, Padrao(no.COTAPIEZ, u"##0.00")},
                         {27, Padrao(no.PRESSAO, u"##0.00")}});
    }
    // The totals stand at the last pipe listed: the running length is that
    // pipe's L, the running cost its entry of CUSTOACUM. The texts are the
    // results window's, six blanks in.
    Vazia();
    Linha(7, texto::ComprimentoTotal + FormaImpressao(rede_.trechos[nrs_].L) + texto::Metros);
    Vazia();
    const int ultimoCusto = Alcance(rede_.dados.NRS, r.CUSTOACUM);
    Linha(7, texto::CustoTubulacoes + Padrao(r.CUSTOACUM[ultimoCusto], u"#######0.00"));
  }

  const Rede& rede_;
  const Grade& trechoplan_;
  const Grade& cotaplan_;
  QChar separador_;
  int nrs_;
  int nss_;
  std::vector<LinhaRelatorio> linhas_;
};

} // namespace

void AtualizaCotasPiezometricas(Rede& rede) {
  const int nss = Alcance(rede.dados.NSS, rede.juncoes);
  for (int j = 1; j <= nss; ++j) {
    Juncao& no = rede.juncoes[j];
    no.COTAPIEZ = no.PRESSAO + no.COTA.numero();
  }
}

std::vector<LinhaRelatorio> MontaRelatorio(const Rede& rede, const Grade& trechoplan,
                                           const Grade& cotaplan, QChar separador) {
  return Montador(rede, trechoplan, cotaplan, separador).Monta();
}

std::vector<LinhaPosicionada> LinhasDoRelatorio(Rede& rede, const Grade& trechoplan,
                                                const Grade& cotaplan, QChar separador) {
  if (rede.resultados.CALCULADO)
    AtualizaCotasPiezometricas(rede);
  return Posiciona(MontaRelatorio(rede, trechoplan, cotaplan, separador));
}

} // namespace korva
