// Filling the results window: one row per pipe and per node, numbers in the
// window's patterns, what breaks the design criteria marked and counted,
// totals as captions, the state of the calculation shown; its report saved
// and printed from the calculation, never from the model.
#include "ui/RESULTForm.h"

#include "model/Criterios.h"
#include "analise/Verificacao.h"
#include "controles/Gravacao.h"
#include "controles/TextoQt.h"
#include "report/ArquivoResultados.h"
#include "ui/EdicaoGrade.h"
#include "ui/Impressao.h"
#include "model/Numeros.h"

#include <set>

namespace korva {
namespace {

void Cabecalhos(Grade& grade, std::initializer_list<std::pair<QString, int>> colunas) {
  int coluna = 0;
  for (const auto& [titulo, largura] : colunas) {
    grade.defineLarguraColuna(coluna, largura);
    grade.defineCelula(0, coluna++, titulo);
  }
}

// The tooltip of one finding: the value found against the limit it breaks.
QString Dica(const ForaDoCriterio& achado, const std::string& separador) {
  const bool velocidade = achado.criterio == Criterio::VelocidadeMaxima ||
                          achado.criterio == Criterio::VelocidadeMinima;
  const std::string_view padrao = velocidade ? "#.##" : "###.##";
  const std::string_view modelo = achado.criterio == Criterio::VelocidadeMaxima ? texto::DicaAcimaVmax
                                  : achado.criterio == Criterio::VelocidadeMinima
                                      ? texto::DicaAbaixoVmin
                                  : achado.criterio == Criterio::PressaoMinima ? texto::DicaPressaoBaixa
                                                                               : texto::DicaEstaticaAlta;
  return QTexto(modelo).arg(QTexto(FormataPadrao(achado.valor, padrao, separador)),
                            QTexto(FormataPadrao(achado.limite, padrao, separador)));
}

bool DeNo(const ForaDoCriterio& achado) {
  return achado.criterio == Criterio::PressaoMinima ||
         achado.criterio == Criterio::PressaoEstaticaMaxima;
}

// Every tooltip of the node (or pipe) `numero`, one a line; empty when it meets them all.
QString Dicas(const std::vector<ForaDoCriterio>& fora, bool no, int numero,
              const std::string& separador) {
  QStringList dicas;
  for (const ForaDoCriterio& achado : fora)
    if (DeNo(achado) == no && achado.numero == numero)
      dicas.append(Dica(achado, separador));
  return dicas.join(u'\n');
}

QString Contagem(int n, std::string_view um, std::string_view varios) {
  return n == 1 ? QTexto(um) : QTexto(varios).arg(n);
}

} // namespace

RESULTForm::RESULTForm(const EstadoPrograma& estado, Servicos& servicos, std::function<void()> fecha)
    : estado_(estado), servicos_(servicos), fecha_(std::move(fecha)) {
  QObject::connect(&controles.salvresp, &Botao::clique, [this] { salvresp_Click(); });
  QObject::connect(&controles.imprimibotao, &Botao::clique, [this] { imprimibotao_Click(); });
  QObject::connect(&controles.fecharbotao, &Botao::clique, [this] { fecharbotao_Click(); });
  QObject::connect(&controles.verificacaobotao, &Botao::clique, [this] { verificacaobotao_Click(); });
  QObject::connect(&controles.janela(), &Janela::fechamentoPedido,
                   [this] { fecharbotao_Click(); });
  // Numbers read right-aligned, and a block copies as spreadsheets paste it.
  for (Grade* grade : {&controles.vavelplan, &controles.pressaoplan}) {
    for (int coluna = 1; coluna < grade->colunas(); ++coluna)
      grade->defineAlinhadaADireita(coluna, true);
    QObject::connect(grade, &Grade::copiaPedida,
                     [this, grade] { servicos_.PoeNaAreaDeTransferencia(CopiaBloco(*grade)); });
  }
  PreencheResultados();
  servicos_.CriaJanela(controles);
}

// The report writes the piezometric heads into the network it reads: a copy,
// so the calculation stays as it was.
void RESULTForm::salvresp_Click() {
  const std::optional<QString> caminho =
      EscolheOndeGravar(servicos_, FiltroDados(), ultimoArquivo_, &ultimoArquivo_);
  if (!caminho)
    return;
  Rede rede = Calculo().rede;
  if (!GravaRelatorio(Caminho(*caminho), rede, Calculo().projeto, servicos_.Separador()))
    servicos_.Avisa(QTexto(texto::Programa), QTexto(texto::NaoGravou).arg(*caminho));
}

void RESULTForm::imprimibotao_Click() {
  Rede rede = Calculo().rede;
  ImprimeRelatorio(rede, Calculo().projeto, servicos_);
  fecharbotao_Click();
}

void RESULTForm::verificacaobotao_Click() {
  QStringList linhas;
  for (const std::string& linha : LinhasVerificacao(Calculo().verificacao))
    linhas.append(QTexto(linha));
  servicos_.MostraLista(QTexto(texto::VerificarRede), linhas);
}

void RESULTForm::MostraSituacao() {
  const Resultados& r = Calculo().rede.resultados;
  const std::size_t achados = Calculo().verificacao.achados.size();
  QStringList linhas;
  if (estado_.ultimoFalhou)
    linhas.append(QTexto(texto::UltimoCalculoFalhou));
  if (!r.Convergiu)
    linhas.append(QTexto(texto::NaoConvergiu).arg(r.IT));
  if (achados == 1)
    linhas.append(QTexto(texto::VerificacaoAchouUm));
  else if (achados > 1)
    linhas.append(QTexto(texto::VerificacaoAchou).arg(achados));
  controles.defineSituacao(linhas, achados > 0);
}

// Closing destroys this form, and with it `fecha_`: call a copy.
void RESULTForm::fecharbotao_Click() {
  const std::function<void()> fecha = fecha_;
  fecha();
}

void RESULTForm::PreencheResultados() {
  const Rede& rede = Calculo().rede;
  const std::string separador = servicos_.Separador();
  const int nrs = Inteiro(rede.dados.NRS.numero());
  const std::vector<ForaDoCriterio> fora = AvaliaCriterios(rede, estado_.criterios);
  PreencheTrechos(nrs, fora, separador);
  PreencheNos(Inteiro(rede.dados.NSS.numero()), fora, separador);
  MostraContagemCriterios(fora);
  controles.compritotLabel.defineLegenda(QTexto(texto::ComprimentoTotal) +
                                         QTexto(TextoNumeroSimples(rede.trechos[nrs].L, separador)) +
                                         QTexto(texto::Metros));
  controles.custoLabel.defineLegenda(
      QTexto(texto::CustoTubulacoes) +
      QTexto(FormataPadrao(rede.resultados.CUSTOACUM[nrs], "########.##", separador)));
  MostraSituacao();
}

// A node or pipe outside the criteria is counted once, whatever it breaks.
void RESULTForm::MostraContagemCriterios(const std::vector<ForaDoCriterio>& fora) {
  std::set<int> nos;
  std::set<int> trechos;
  for (const ForaDoCriterio& achado : fora)
    (DeNo(achado) ? nos : trechos).insert(achado.numero);
  QStringList partes;
  if (!nos.empty())
    partes.append(Contagem(static_cast<int>(nos.size()), texto::ContagemNoUm, texto::ContagemNos));
  if (!trechos.empty())
    partes.append(Contagem(static_cast<int>(trechos.size()), texto::ContagemTrechoUm,
                           texto::ContagemTrechos));
  controles.criteriosLabel.defineLegenda(
      partes.isEmpty() ? QTexto(texto::CriteriosAtendidos)
      : QTexto(texto::ForaDosCriterios)
            .arg(partes.size() == 1 ? partes[0] : QTexto(texto::ContagemE).arg(partes[0], partes[1])));
}

// A velocity outside its limits is marked as the picture marks its pipe; the
// maximum column shows the limit in force.
void RESULTForm::PreencheTrechos(int nrs, const std::vector<ForaDoCriterio>& fora,
                                 const std::string& separador) {
  Grade& trechos = controles.vavelplan;
  trechos.defineLinhas(nrs + 1);
  Cabecalhos(trechos, {{QTexto(texto::Trecho), 900},
                       {QTexto(texto::Vazao), 900},
                       {QTexto(texto::VelocidadeTitulo), 900},
                       {QTexto(texto::VelocidadeMaxima), 930}});
  for (int i = 1; i <= nrs; ++i) {
    const Trecho& trecho = Calculo().rede.trechos[i];
    trechos.defineCelula(i, 0, QTexto(FormataPadrao(i, "##", separador)));
    trechos.defineCelula(i, 1, QTexto(FormataPadrao(trecho.Q, "###.##", separador)));
    trechos.defineCelula(i, 2, QTexto(FormataPadrao(trecho.VEL, "#.##", separador)));
    trechos.defineCelula(
        i, 3, QTexto(FormataPadrao(LimiteVelocidade(trecho, estado_.criterios), "#.##", separador)));
    trechos.defineAlerta(i, 2, Dicas(fora, false, i, separador));
  }
}

void RESULTForm::PreencheNos(int nss, const std::vector<ForaDoCriterio>& fora,
                             const std::string& separador) {
  Grade& nos = controles.pressaoplan;
  nos.defineLinhas(nss + 1);
  Cabecalhos(nos, {{QTexto(texto::Juncao), 900}, {QTexto(texto::CotaPiezometrica), 900}, {QTexto(texto::Pressao), 900}});
  for (int j = 1; j <= nss; ++j) {
    const Juncao& no = Calculo().rede.juncoes[j];
    nos.defineCelula(j, 0, QTexto(FormataPadrao(j, "##", separador)));
    nos.defineCelula(j, 1, QTexto(FormataPadrao(no.COTAPIEZ, "###.##", separador)));
    nos.defineCelula(j, 2, QTexto(FormataPadrao(no.PRESSAO, "###.##", separador)));
    nos.defineAlerta(j, 2, Dicas(fora, true, j, separador));
  }
}

} // namespace korva
