// Filling the results window: one row per pipe and per node, numbers in the
// window's patterns, totals as captions.
#include "ui/RESULTForm.h"

#include "controles/TextoQt.h"
#include "report/ArquivoResultados.h"
#include "ui/Gravacao.h"
#include "ui/Impressao.h"
#include "ui/ProjetoNaJanela.h"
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
  if (!GravaRelatorio(Caminho(*caminho), rede_, ColetaProjeto(principal_), servicos_.Separador()))
    servicos_.Avisa(QTexto(texto::Programa), QTexto(texto::NaoGravou).arg(*caminho));
}

void RESULTForm::imprimibotao_Click() {
  ImprimeRelatorio(rede_, ColetaProjeto(principal_), servicos_);
  fecharbotao_Click();
}

// Closing destroys this form, and with it `fecha_`: call a copy.
void RESULTForm::fecharbotao_Click() {
  const std::function<void()> fecha = fecha_;
  fecha();
}

void RESULTForm::PreencheResultados() {
  const std::string separador = servicos_.Separador();
  const int nrs = Inteiro(rede_.dados.NRS.numero());
  const int nss = Inteiro(rede_.dados.NSS.numero());
  Grade& trechos = controles.vavelplan;
  Grade& nos = controles.pressaoplan;

  trechos.defineLinhas(nrs + 1);
  Cabecalhos(trechos, {{QTexto(texto::Trecho), 900},
                       {QTexto(texto::Vazao), 900},
                       {QTexto(texto::VelocidadeTitulo), 900},
                       {QTexto(texto::VelocidadeMaxima), 930}});
  nos.defineLinhas(nss + 1);
  Cabecalhos(nos, {{QTexto(texto::Juncao), 900}, {QTexto(texto::CotaPiezometrica), 900}, {QTexto(texto::Pressao), 900}});

  for (int i = 1; i <= nrs; ++i) {
    const Trecho& trecho = rede_.trechos[i];
    trechos.defineCelula(i, 0, QTexto(FormataPadrao(i, "##", separador)));
    trechos.defineCelula(i, 1, QTexto(FormataPadrao(trecho.Q, "###.##", separador)));
    trechos.defineCelula(i, 2, QTexto(FormataPadrao(trecho.VEL, "#.##", separador)));
    trechos.defineCelula(i, 3, QTexto(FormataPadrao(trecho.VMAX, "#.##", separador)));
  }
  for (int j = 1; j <= nss; ++j) {
    const Juncao& no = rede_.juncoes[j];
    nos.defineCelula(j, 0, QTexto(FormataPadrao(j, "##", separador)));
    nos.defineCelula(j, 1, QTexto(FormataPadrao(no.COTAPIEZ, "###.##", separador)));
    nos.defineCelula(j, 2, QTexto(FormataPadrao(no.PRESSAO, "###.##", separador)));
  }

  controles.compritotLabel.defineLegenda(QTexto(texto::ComprimentoTotal) +
                                         QTexto(TextoNumeroSimples(rede_.trechos[nrs].L, separador)) +
                                         QTexto(texto::Metros));
  controles.custoLabel.defineLegenda(
      QTexto(texto::CustoTubulacoes) +
      QTexto(FormataPadrao(rede_.resultados.CUSTOACUM[nrs], "########.##", separador)));
}

} // namespace korva
