// Filling the results window: one row per pipe and per node, numbers in the
// window's patterns, totals as captions.
#include "ui/RESULTForm.h"

#include "controles/Textos.h"
#include "report/ArquivoResultados.h"
#include "ui/Gravacao.h"
#include "ui/Impressao.h"
#include "model/Numeros.h"

namespace korva {
namespace {

void Cabecalhos(Grade& grade, std::initializer_list<std::pair<QString, int>> colunas) {
  int coluna = 0;
  for (const auto& [titulo, largura] : colunas) {
    grade.defineLarguraColuna(coluna, largura);
    grade.defineCelula(0, coluna++, titulo);
  }
}

} // namespace

RESULTForm::RESULTForm(Rede& rede, const ControlesKORVA& principal, Servicos& servicos,
                       std::function<void()> fecha)
    : rede_(rede), principal_(principal), servicos_(servicos), fecha_(std::move(fecha)) {
  QObject::connect(&controles.salvresp, &Botao::clique, [this] { salvresp_Click(); });
  QObject::connect(&controles.imprimibotao, &Botao::clique, [this] { imprimibotao_Click(); });
  QObject::connect(&controles.fecharbotao, &Botao::clique, [this] { fecharbotao_Click(); });
  QObject::connect(&controles.janela(), &Janela::fechamentoPedido,
                   [this] { fecharbotao_Click(); });
  PreencheResultados();
  servicos_.CriaJanela(controles);
}

void RESULTForm::salvresp_Click() {
  const std::optional<QString> caminho =
      EscolheOndeGravar(servicos_, FiltroDados(), ultimoArquivo_, &ultimoArquivo_);
  if (!caminho)
    return;
  if (!GravaRelatorio(*caminho, rede_, principal_.trechoplan, principal_.cotaplan,
                      servicos_.SeparadorDecimal()))
    servicos_.Avisa(texto::Programa, texto::NaoGravou.arg(*caminho));
}

void RESULTForm::imprimibotao_Click() {
  ImprimeRelatorio(rede_, principal_, servicos_);
  fecharbotao_Click();
}

// Closing destroys this form, and with it `fecha_`: call a copy.
void RESULTForm::fecharbotao_Click() {
  const std::function<void()> fecha = fecha_;
  fecha();
}

void RESULTForm::PreencheResultados() {
  const QChar separador = servicos_.SeparadorDecimal();
  const int nrs = Inteiro(rede_.dados.NRS.numero());
  const int nss = Inteiro(rede_.dados.NSS.numero());
  Grade& trechos = controles.vavelplan;
  Grade& nos = controles.pressaoplan;

  trechos.defineLinhas(nrs + 1);
  Cabecalhos(trechos, {{texto::Trecho, 900},
                       {texto::Vazao, 900},
                       {texto::VelocidadeTitulo, 900},
                       {texto::VelocidadeMaxima, 930}});
  nos.defineLinhas(nss + 1);
  Cabecalhos(nos, {{texto::Juncao, 900}, {texto::CotaPiezometrica, 900}, {texto::Pressao, 900}});

  for (int i = 1; i <= nrs; ++i) {
    const Trecho& trecho = rede_.trechos[i];
    trechos.defineCelula(i, 0, FormataPadrao(i, u"##", separador));
    trechos.defineCelula(i, 1, FormataPadrao(trecho.Q, u"###.##", separador));
    trechos.defineCelula(i, 2, FormataPadrao(trecho.VEL, u"#.##", separador));
    trechos.defineCelula(i, 3, FormataPadrao(trecho.VMAX, u"#.##", separador));
  }
  for (int j = 1; j <= nss; ++j) {
    const Juncao& no = rede_.juncoes[j];
    nos.defineCelula(j, 0, FormataPadrao(j, u"##", separador));
    nos.defineCelula(j, 1, FormataPadrao(no.COTAPIEZ, u"###.##", separador));
    nos.defineCelula(j, 2, FormataPadrao(no.PRESSAO, u"###.##", separador));
  }

  controles.compritotLabel.defineLegenda(texto::ComprimentoTotal +
                                         TextoNumeroSimples(rede_.trechos[nrs].L, separador) +
                                         texto::Metros);
  controles.custoLabel.defineLegenda(
      texto::CustoTubulacoes +
      FormataPadrao(rede_.resultados.CUSTOACUM[nrs], u"########.##", separador));
}

} // namespace korva
