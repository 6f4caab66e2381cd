// Main window reactions: headings at load, typing, block fill, copy and paste,
// the count rules and the loop panels, and the file, calculation and tool
// commands of its menus. Retyping a count never loses what the grids hold:
// rows, columns and panels beyond a smaller count are only hidden.
#include "ui/KORVAForm.h"

#include "analise/Epanet.h"
#include "analise/GeraAneis.h"
#include "analise/LinhasCriterios.h"
#include "analise/Verificacao.h"
#include "calc/Calculo.h"
#include "controles/Gravacao.h"
#include "controles/TextoColado.h"
#include "controles/TextoQt.h"
#include "esquema/DesenhoSvg.h"
#include "esquema/MontaEsquema.h"
#include "files/ArquivoCriterios.h"
#include "files/ArquivoProjeto.h"
#include "files/ArquivoTexto.h"
#include "model/Numeros.h"
#include "ui/EdicaoGrade.h"
#include "ui/Impressao.h"
#include "ui/ProjetoNaJanela.h"

#include <QFileInfo>

#include <algorithm>

namespace korva {
namespace {

constexpr int LarguraColunaTrecho = 660; // twips
constexpr int LarguraColunaNo = 660;
constexpr int LarguraColunaAnel = 750;

void NumeraLinhas(Grade& grade, int n) {
  for (int i = 1; i <= n; ++i)
    grade.defineCelula(i, 0, QTexto(TextoNumero(i)));
}

void CabecalhosAnel(Grade& anel) {
  anel.defineLarguraColuna(0, LarguraColunaAnel);
  anel.defineLarguraColuna(1, LarguraColunaAnel);
  anel.defineCelula(0, 0, QTexto(texto::Trecho));
  anel.defineCelula(0, 1, QTexto(texto::ComSinal));
}

int ContagemAneis(const ControlesKORVA& c) {
  return ContagemLimitada(Utf8(c.llopstexto.texto()), MaxAneis);
}

// Whether a loop panel the loop count reaches holds a typed entry in the
// rows its grid shows.
bool TemEntradasDeAnel(const Projeto& projeto) {
  const int aneis = std::min(ContagemLimitada(projeto.LLOPS, MaxAneis),
                             static_cast<int>(projeto.paineis.size()));
  for (int k = 1; k <= aneis; ++k) {
    const PainelAnel& painel = projeto.painel(k);
    for (int j = 1; j < painel.linhas; ++j)
      if (painel.entradas[static_cast<std::size_t>(j)].find_first_not_of(' ') != std::string::npos)
        return true;
  }
  return false;
}

// Calculates on a copy of the model, followed by the progress window: the
// heading, the model then holding the calculation; nothing when the user
// cancelled, the model then untouched. A failure reaches the model as it
// left it and goes on to the caller.
std::optional<std::string> CalculaAcompanhado(Projeto& projeto, Rede& rede, Lei lei,
                                              Servicos& servicos) {
  Rede calculada = rede;
  try {
    const std::unique_ptr<Acompanhamento> acompanhamento = servicos.AcompanhaCalculo();
    std::string cabecalho = Calcula(projeto, calculada, lei, [&](int iteracao, int total) {
      return acompanhamento->Continua(iteracao, total);
    });
    rede = std::move(calculada);
    return cabecalho;
  } catch (const CalculoInterrompido&) {
    return std::nullopt;
  } catch (const FalhaCalculo&) {
    rede = std::move(calculada);
    throw;
  }
}

// Whether a calculation reads two projects alike: their texts equal once
// normalised as a save writes them (a blank one "0", the first comma a
// point), hidden ones included. A save in between changes nothing then.
bool MesmaEntrada(Projeto a, Projeto b) {
  auto normaliza = [](Projeto& p) {
    for (std::string* campo : {&p.NRS, &p.NSS, &p.LLOPS, &p.IH, &p.T, &p.TPC, &p.NN, &p.PC})
      *campo = Normaliza(std::move(*campo));
    for (auto& linha : p.trechos)
      for (std::string& celula : linha)
        celula = Normaliza(std::move(celula));
    for (std::string& cota : p.cotas)
      cota = Normaliza(std::move(cota));
    for (PainelAnel& painel : p.paineis) {
      painel.NRT = Normaliza(std::move(painel.NRT));
      painel.linhas = 0; // the rows follow the count
      for (std::string& entrada : painel.entradas)
        entrada = Normaliza(std::move(entrada));
    }
  };
  normaliza(a);
  normaliza(b);
  return a == b;
}

const QString PreferenciaPreencher = QStringLiteral("PreencherAoSelecionar");
// The criteria of new projects, as the file beside a project holds them.
const QString PreferenciaCriterios = QStringLiteral("CriteriosDeProjeto");

Criterios CriteriosPadrao(const Servicos& servicos) {
  return LeCriterios(Utf8(servicos.PreferenciaTexto(PreferenciaCriterios)))
      .criterios.value_or(Criterios{});
}

Historico::Lugar Digitacao(const Grade& grade) {
  return {Historico::Lugar::Tipo::Digitacao, &grade, grade.linha(), grade.coluna()};
}

// The text of a text box pasted from the clipboard; true when it was cut.
bool TextoColado(const QString& area, QString& texto) {
  texto = LinhaColada(area);
  return LimitaTexto(texto);
}

} // namespace

KORVAForm::KORVAForm(EstadoPrograma& estado, Servicos& servicos, PedidosAoDono dono)
    : estado_(estado), servicos_(servicos), dono_(std::move(dono)) {
  estado_.ArquivoAtual = ArquivoPadrao;
  estado_.criterios = CriteriosPadrao(servicos_);
  ControlesKORVA& c = controles;

  const QString titulosTrechos[] = {QTexto(texto::Trecho),   QTexto(texto::NoMontante), QTexto(texto::NoJusante),
                                    QTexto(texto::Comprimento), QTexto(texto::Diametro), QTexto(texto::Vazao),
                                    QTexto(texto::CoeficienteC), QTexto(texto::Rugosidade)};
  for (int coluna = 0; coluna < 8; ++coluna) {
    c.trechoplan.defineCelula(0, coluna, titulosTrechos[coluna]);
    c.trechoplan.defineLarguraColuna(coluna, LarguraColunaTrecho);
  }
  c.cotaplan.defineCelula(0, 0, QTexto(texto::No));
  c.cotaplan.defineCelula(1, 0, QTexto(texto::Cota));

  CriaPainel();
  CabecalhosAnel(c.anelplan[1]);
  c.nrtTexto[0].defineVisivel(false);
  c.anelplan[0].defineVisivel(false);
  c.nrtTexto[1].defineVisivel(true);
  c.anelplan[1].defineVisivel(true);

  QObject::connect(&c.ntretexto, &Caixa::textoMudou, [this] { ntretexto_Change(); });
  QObject::connect(&c.nsstexto, &Caixa::textoMudou, [this] { nsstexto_Change(); });
  QObject::connect(&c.llopstexto, &Caixa::textoMudou, [this] { llopstexto_Change(); });
  QObject::connect(&c.proxbotao, &Botao::clique, [this] { proxbotao_Click(); });
  QObject::connect(&c.antebotao, &Botao::clique, [this] { antebotao_Click(); });
  QObject::connect(&c.trechoplan, &Grade::clique, [this] { trechoplan_Click(); });
  QObject::connect(&c.trechoplan, &Grade::teclaDigitada,
                   [this](int codigo) { trechoplan_KeyPress(codigo); });
  QObject::connect(&c.trechoplan, &Grade::selecaoMudou, [this] { trechoplan_SelChange(); });
  QObject::connect(&c.cotaplan, &Grade::clique, [this] { cotaplan_Click(); });
  QObject::connect(&c.cotaplan, &Grade::teclaDigitada,
                   [this](int codigo) { cotaplan_KeyPress(codigo); });
  QObject::connect(&c.cotaplan, &Grade::selecaoMudou, [this] { cotaplan_SelChange(); });
  QObject::connect(&c.trechoplan, &Grade::copiaPedida, [this] { trechoplan_Copia(); });
  QObject::connect(&c.trechoplan, &Grade::colagemPedida, [this] { trechoplan_Cola(); });
  QObject::connect(&c.cotaplan, &Grade::copiaPedida, [this] { cotaplan_Copia(); });
  QObject::connect(&c.cotaplan, &Grade::colagemPedida, [this] { cotaplan_Cola(); });
  LigaEdicao();
  for (int indice : {1, 2})
    QObject::connect(&c.FORMULACAO(indice), &ItemMenu::clique,
                     [this](int elemento) { FORMULACAO_Click(elemento); });
  QObject::connect(&c.NOVO, &ItemMenu::clique, [this] { NOVO_Click(); });
  QObject::connect(&c.IMPORTAR, &ItemMenu::clique, [this] { IMPORTAR_Click(); });
  QObject::connect(&c.ABRIR, &ItemMenu::clique, [this] { ABRIR_Click(); });
  QObject::connect(&c.SALVAR, &ItemMenu::clique, [this] { SALVAR_Click(); });
  QObject::connect(&c.salvacomo, &ItemMenu::clique, [this] { salvacomo_Click(); });
  QObject::connect(&c.IMPRIMIR, &ItemMenu::clique, [this] { IMPRIMIR_Click(); });
  QObject::connect(&c.SAIR, &ItemMenu::clique, [this] { SAIR_Click(); });
  QObject::connect(&c.VERIFICAR, &ItemMenu::clique, [this] { VERIFICAR_Click(); });
  QObject::connect(&c.GERARANEIS, &ItemMenu::clique, [this] { GERARANEIS_Click(); });
  QObject::connect(&c.EXPORTAR, &ItemMenu::clique, [this] { EXPORTAR_Click(); });
  QObject::connect(&c.ESQUEMA, &ItemMenu::clique, [this] { ESQUEMA_Click(); });
  QObject::connect(&c.MEMORIA, &ItemMenu::clique, [this] { MEMORIA_Click(); });
  QObject::connect(&c.VAZOESINICIAIS, &ItemMenu::clique, [this] { VAZOESINICIAIS_Click(); });
  QObject::connect(&c.CRITERIOS, &ItemMenu::clique, [this] { CRITERIOS_Click(); });
  QObject::connect(&c.VERIFICARCRITERIOS, &ItemMenu::clique, [this] { VERIFICARCRITERIOS_Click(); });
  QObject::connect(&c.DIMENSIONAR, &ItemMenu::clique, [this] { DIMENSIONAR_Click(); });
  QObject::connect(&c.janela(), &Janela::fechamentoPedido, [this] { Fecha(); });
  for (Controle* controle : c.controles())
    VigiaAlteracoes(*controle);

  servicos_.CriaJanela(c);
}

void KORVAForm::VigiaAlteracoes(Controle& controle) {
  if (auto* caixa = qobject_cast<Caixa*>(&controle))
    QObject::connect(caixa, &Caixa::textoMudou, [this] { Alterado = true; });
  else if (auto* grade = qobject_cast<Grade*>(&controle))
    // Headings and row numbers are the window's own, written by the count rules.
    QObject::connect(grade, &Grade::celulaMudou, [this](int linha, int coluna) {
      Alterado = Alterado || (linha > 0 && coluna > 0);
    });
}

bool KORVAForm::PodeDeixar(const QString& pergunta) {
  if (!Alterado)
    return true;
  switch (servicos_.PerguntaComCancelar(QTexto(texto::Programa), pergunta)) {
  case Servicos::Resposta::Sim:
    return Salva();
  case Servicos::Resposta::Nao:
    return true;
  case Servicos::Resposta::Cancelar:
    break;
  }
  return false;
}

void KORVAForm::LigaEdicao() {
  ControlesKORVA& c = controles;
  for (Caixa* caixa : {&c.ntretexto, &c.nsstexto, &c.llopstexto, &c.ihtexto, &c.totexto,
                       &c.tpctexto, &c.nntexto, &c.pctexto})
    AcompanhaEdicao(*caixa);
  QObject::connect(&c.DESFAZER, &ItemMenu::clique, [this] { DESFAZER_Click(); });
  QObject::connect(&c.REFAZER, &ItemMenu::clique, [this] { REFAZER_Click(); });
  QObject::connect(&c.COPIAR, &ItemMenu::clique, [this] { COPIAR_Click(); });
  QObject::connect(&c.COLAR, &ItemMenu::clique, [this] { COLAR_Click(); });
  QObject::connect(&c.LIMPAR, &ItemMenu::clique, [this] { LIMPAR_Click(); });
  QObject::connect(&c.PREENCHERBLOCO, &ItemMenu::clique, [this] { PREENCHERBLOCO_Click(); });
  QObject::connect(&c.PREENCHER, &ItemMenu::clique, [this] { PREENCHER_Click(); });
  c.PREENCHER.defineMarcado(servicos_.Preferencia(PreferenciaPreencher, true));
}

void KORVAForm::CriaPainel() {
  Caixa& nrt = controles.criaNrtTexto();
  Grade& anel = controles.criaAnelplan();
  const int k = nrt.indice();
  QObject::connect(&nrt, &Caixa::textoMudou, [this, k] { nrtTexto_Change(k); });
  QObject::connect(&anel, &Grade::teclaDigitada, [this](int codigo) { anelplan_KeyPress(codigo); });
  QObject::connect(&anel, &Grade::copiaPedida, [this] { anelplan_Copia(); });
  QObject::connect(&anel, &Grade::colagemPedida, [this] { anelplan_Cola(); });
  QObject::connect(&anel, &Grade::selecaoMudou, [this] { historico_.Interrompe(); });
  VigiaAlteracoes(nrt);
  VigiaAlteracoes(anel);
  AcompanhaEdicao(nrt);
}

void KORVAForm::AcompanhaEdicao(Caixa& caixa) {
  QObject::connect(&caixa, &Caixa::edicaoComeca, [this, &caixa] {
    antesDaEdicao_ = ColetaProjeto(controles);
    textoAntesDaEdicao_ = caixa.texto();
  });
  QObject::connect(&caixa, &Caixa::editada, [this, &caixa] {
    QString texto = caixa.texto();
    const bool cortado = LimitaTexto(texto);
    caixa.defineTexto(texto);
    historico_.Registra(std::move(antesDaEdicao_), ColetaProjeto(controles),
                        Historico::Lugar{Historico::Lugar::Tipo::Digitacao, &caixa});
    AtualizaMenuEditar();
    if (cortado)
      AvisaCorte();
    AvisaContagemAlem(caixa, textoAntesDaEdicao_);
  });
}

void KORVAForm::AvisaContagemAlem(const Caixa& caixa, const QString& antes) {
  const ControlesKORVA& c = controles;
  const auto [capacidade, mensagem] =
      &caixa == &c.ntretexto    ? std::pair(MaxTrechos, texto::TrechosAlemDaTabela)
      : &caixa == &c.nsstexto   ? std::pair(MaxNos, texto::NosAlemDaTabela)
      : &caixa == &c.llopstexto ? std::pair(MaxAneis, texto::AneisAlemDaTabela)
      : caixa.indice() > 0      ? std::pair(MaxEntradasAnel, texto::EntradasAlemDaTabela)
                                : std::pair(0, std::string_view());
  if (capacidade > 0 && ValorContagem(Utf8(caixa.texto())) > capacidade &&
      ValorContagem(Utf8(antes)) <= capacidade)
    servicos_.Avisa(QTexto(texto::Programa), QTexto(mensagem));
}

void KORVAForm::DigitaEm(Grade& grade, int codigo) {
  bool cabe = true;
  Gesto([&] { cabe = Digita(grade, codigo); }, Digitacao(grade));
  if (!cabe)
    AvisaCorte();
}

void KORVAForm::AvisaCorte() {
  if (avisouCorte_)
    return;
  avisouCorte_ = true;
  servicos_.Avisa(QTexto(texto::Programa), QTexto(texto::TextoCortado).arg(MaxCaracteresCampo));
}

void KORVAForm::Gesto(const std::function<void()>& acao, std::optional<Historico::Lugar> lugar) {
  Projeto antes = ColetaProjeto(controles);
  acao();
  historico_.Registra(std::move(antes), ColetaProjeto(controles), lugar);
  AtualizaMenuEditar();
}

void KORVAForm::AtualizaMenuEditar() {
  controles.DESFAZER.defineHabilitado(historico_.podeDesfazer());
  controles.REFAZER.defineHabilitado(historico_.podeRefazer());
}

void KORVAForm::MostraPainel(int k) {
  ControlesKORVA& c = controles;
  c.nrtTexto[k].defineVisivel(true);
  c.anelframe.defineLegenda(QTexto(texto::Anel) + QTexto(TextoNumeroSimples(k)));
  Grade& anel = c.anelplan[k];
  CabecalhosAnel(anel);
  anel.defineVisivel(true);
  if (ValorContagem(Utf8(c.nrtTexto[k].texto())) == 0)
    anel.defineHabilitado(false);
}

void KORVAForm::EscondePainel(int k) {
  controles.nrtTexto[k].defineVisivel(false);
  controles.anelplan[k].defineVisivel(false);
}

void KORVAForm::ntretexto_Change() {
  ControlesKORVA& c = controles;
  const int n = ContagemLimitada(Utf8(c.ntretexto.texto()), MaxTrechos);
  const bool positivo = n > 0;
  c.Caratrelabel.defineHabilitado(positivo);
  c.trechoplan.defineHabilitado(positivo);
  c.trechoplan.defineLinhas(positivo ? n + 1 : 2);
  NumeraLinhas(c.trechoplan, n);
}

void KORVAForm::nsstexto_Change() {
  ControlesKORVA& c = controles;
  const int n = ContagemLimitada(Utf8(c.nsstexto.texto()), MaxNos);
  const bool positivo = n > 0;
  c.cotalabel.defineHabilitado(positivo);
  c.cotaplan.defineHabilitado(positivo);
  c.cotaplan.defineColunas(positivo ? n + 1 : 2);
  for (int j = 1; j <= n; ++j) {
    c.cotaplan.defineLarguraColuna(j, LarguraColunaNo);
    c.cotaplan.defineCelula(0, j, QTexto(TextoNumero(j)));
  }
}

void KORVAForm::nrtTexto_Change(int indice) {
  const int n = ContagemLimitada(Utf8(controles.nrtTexto[indice].texto()), MaxEntradasAnel);
  if (n <= 0)
    return;
  Grade& anel = controles.anelplan[indice];
  anel.defineHabilitado(true);
  anel.defineLinhas(n + 1);
  NumeraLinhas(anel, n);
}

void KORVAForm::llopstexto_Change() {
  ControlesKORVA& c = controles;
  const int n = ContagemAneis(c);
  AnelAtual = 1;
  if (n <= 0) {
    c.anelframe.defineHabilitado(false);
    c.proxbotao.defineHabilitado(false);
    c.antebotao.defineHabilitado(false);
    return;
  }
  c.anelframe.defineHabilitado(true);
  c.proxbotao.defineHabilitado(n > 1);
  for (; PaineisCriados < n; ++PaineisCriados)
    CriaPainel();
  for (int k = 2; k <= PaineisCriados; ++k)
    EscondePainel(k);
  c.antebotao.defineHabilitado(false);
  MostraPainel(1);
}

void KORVAForm::proxbotao_Click() {
  EscondePainel(AnelAtual);
  MostraPainel(++AnelAtual);
  controles.antebotao.defineHabilitado(true);
  if (AnelAtual == ContagemAneis(controles))
    controles.proxbotao.defineHabilitado(false);
  if (AnelAtual == MaxAneis && ValorContagem(Utf8(controles.llopstexto.texto())) > MaxAneis)
    servicos_.Avisa(QTexto(texto::Programa), QTexto(texto::UltimoAnel));
}

void KORVAForm::antebotao_Click() {
  ControlesKORVA& c = controles;
  c.proxbotao.defineHabilitado(true);
  EscondePainel(AnelAtual);
  --AnelAtual;
  c.anelframe.defineLegenda(QTexto(texto::Anel) + QTexto(TextoNumeroSimples(AnelAtual)));
  c.nrtTexto[AnelAtual].defineVisivel(true);
  c.anelplan[AnelAtual].defineVisivel(true);
  if (AnelAtual == 1)
    c.antebotao.defineHabilitado(false);
}

void KORVAForm::trechoplan_Click() {
  TrechoClicado = true;
  historico_.Interrompe(); // a drag ends with the release
}

void KORVAForm::trechoplan_KeyPress(int codigo) { DigitaEm(controles.trechoplan, codigo); }

void KORVAForm::trechoplan_SelChange() { PreencheAoSelecionar(controles.trechoplan, TrechoClicado); }

void KORVAForm::cotaplan_Click() {
  CotaClicada = true;
  historico_.Interrompe();
}

void KORVAForm::cotaplan_KeyPress(int codigo) { DigitaEm(controles.cotaplan, codigo); }

void KORVAForm::cotaplan_SelChange() { PreencheAoSelecionar(controles.cotaplan, CotaClicada); }

// Every step of one drag or of Shift+arrows fills from the same anchor:
// together they are one step to undo.
void KORVAForm::PreencheAoSelecionar(Grade& grade, bool clicada) {
  if (!clicada || !controles.PREENCHER.marcado()) {
    historico_.Interrompe();
    return;
  }
  Gesto([&] { PreencheBloco(grade); }, Historico::Lugar{Historico::Lugar::Tipo::Preenchimento,
                                                        &grade, grade.linhaAncora(),
                                                        grade.colunaAncora()});
}

void KORVAForm::anelplan_KeyPress(int codigo) { DigitaEm(controles.anelplan[AnelAtual], codigo); }

void KORVAForm::trechoplan_Copia() { Copia(controles.trechoplan); }
void KORVAForm::trechoplan_Cola() { Cola(controles.trechoplan); }
void KORVAForm::cotaplan_Copia() { Copia(controles.cotaplan); }
void KORVAForm::cotaplan_Cola() { Cola(controles.cotaplan); }
void KORVAForm::anelplan_Copia() { Copia(controles.anelplan[AnelAtual]); }
void KORVAForm::anelplan_Cola() { Cola(controles.anelplan[AnelAtual]); }

void KORVAForm::Copia(const Grade& grade) {
  servicos_.PoeNaAreaDeTransferencia(CopiaBloco(grade, servicos_.SeparadorDecimal()));
}

void KORVAForm::Cola(Grade& grade) {
  Colagem colagem;
  Gesto([&] { colagem = ColaBloco(grade, servicos_.TextoDaAreaDeTransferencia()); });
  if (colagem.cortada)
    AvisaCorte();
  const int deixados = colagem.deixados;
  if (deixados == 0)
    return;
  QString mensagem =
      deixados == 1 ? QTexto(texto::ValorDeixado) : QTexto(texto::ValoresDeixados).arg(deixados);
  // A grid as large as its table can grow no further for the rest.
  const ControlesKORVA& c = controles;
  if (&grade == &c.trechoplan && grade.linhas() - 1 == MaxTrechos)
    mensagem += u' ' + QTexto(texto::GradeTrechosNoLimite);
  else if (&grade == &c.cotaplan && grade.colunas() - 1 == MaxNos)
    mensagem += u' ' + QTexto(texto::GradeNosNoLimite);
  else if (grade.indice() > 0 && grade.linhas() - 1 == MaxEntradasAnel)
    mensagem += u' ' + QTexto(texto::GradeAnelNoLimite);
  servicos_.Avisa(QTexto(texto::Programa), mensagem);
}

Grade* KORVAForm::GradeComFoco() const {
  Controle* foco = controles.foco();
  if (foco == nullptr || foco->tipo() != Controle::Tipo::Grade || !foco->aceitaEntrada())
    return nullptr;
  return static_cast<Grade*>(foco);
}

Caixa* KORVAForm::CaixaComFoco() const {
  Controle* foco = controles.foco();
  if (foco == nullptr || foco->tipo() != Controle::Tipo::Caixa || !foco->aceitaEntrada())
    return nullptr;
  return static_cast<Caixa*>(foco);
}

void KORVAForm::Restaura(const std::optional<Projeto>& projeto) {
  if (projeto) {
    const Projeto antes = ColetaProjeto(controles);
    RestauraProjeto(*projeto, controles);
    MostraAnelAlterado(antes, ColetaProjeto(controles));
  }
  AtualizaMenuEditar();
}

// What undo or redo changed in a loop is shown: the first loop whose panel
// changed, if another one was on show.
void KORVAForm::MostraAnelAlterado(const Projeto& antes, const Projeto& depois) {
  ControlesKORVA& c = controles;
  const int n = std::min(ContagemAneis(c), static_cast<int>(depois.paineis.size()));
  for (int k = 1; k <= n; ++k) {
    if (antes.painel(k) == depois.painel(k))
      continue;
    if (k != AnelAtual) {
      EscondePainel(AnelAtual);
      AnelAtual = k;
      MostraPainel(k);
      c.antebotao.defineHabilitado(k > 1);
      c.proxbotao.defineHabilitado(k < ContagemAneis(c));
    }
    return;
  }
}

void KORVAForm::DESFAZER_Click() { Restaura(historico_.Desfaz(ColetaProjeto(controles))); }

void KORVAForm::REFAZER_Click() { Restaura(historico_.Refaz(ColetaProjeto(controles))); }

void KORVAForm::COPIAR_Click() {
  if (const Grade* grade = GradeComFoco())
    Copia(*grade);
  else if (const Caixa* caixa = CaixaComFoco())
    servicos_.PoeNaAreaDeTransferencia(caixa->texto());
}

void KORVAForm::COLAR_Click() {
  if (Grade* grade = GradeComFoco())
    Cola(*grade);
  else if (Caixa* caixa = CaixaComFoco()) {
    QString texto;
    const bool cortado = TextoColado(servicos_.TextoDaAreaDeTransferencia(), texto);
    const QString antes = caixa->texto();
    Gesto([&] { caixa->defineTexto(texto); });
    if (cortado)
      AvisaCorte();
    AvisaContagemAlem(*caixa, antes);
  }
}

void KORVAForm::LIMPAR_Click() {
  if (Grade* grade = GradeComFoco())
    Gesto([&] { LimpaBloco(*grade); });
  else if (Caixa* caixa = CaixaComFoco())
    Gesto([&] { caixa->defineTexto(QString()); });
}

// The block fill as a command, in the grids that fill blocks.
void KORVAForm::PREENCHERBLOCO_Click() {
  Grade* grade = GradeComFoco();
  if (grade == &controles.trechoplan || grade == &controles.cotaplan)
    Gesto([&] { PreencheBloco(*grade); });
}

void KORVAForm::PREENCHER_Click() {
  ItemMenu& item = controles.PREENCHER;
  item.defineMarcado(!item.marcado());
  servicos_.GuardaPreferencia(PreferenciaPreencher, item.marcado());
}

void KORVAForm::FORMULACAO_Click(int indice) {
  const Lei lei = indice == 1 ? Lei::HazenWilliams : Lei::Universal;
  // The reading corrects decimal commas in the texts it reads; the window
  // shows them corrected, whether the calculation then succeeds or not, but
  // not after a cancel, which leaves the window as it was.
  Projeto projeto = ColetaProjeto(controles);
  const Projeto digitado = projeto;
  QString cabecalho;
  try {
    const std::optional<std::string> calculado =
        CalculaAcompanhado(projeto, estado_.rede, lei, servicos_);
    if (!calculado)
      return;
    cabecalho = QTexto(*calculado);
  } catch (const FalhaCalculo& falha) {
    MostraAlteracoes(projeto, controles);
    // The results shown stay those of the calculation before, and say so.
    estado_.ultimoFalhou = estado_.calculo.has_value();
    if (resultados_)
      resultados_->MostraSituacao();
    if (memoria_)
      memoria_->Atualiza();
    AtualizaEsquemaAberto();
    servicos_.Avisa(QTexto(texto::EntradaDados), QTexto(MensagemDeFalha(falha)));
    return;
  }
  MostraAlteracoes(projeto, controles);
  // The check reads the texts as the calculation left them, which that
  // reading already took whole: a count whose comma it corrected ("5,7"
  // became 6) has its rows now, as it had not when typed. The warnings quote
  // the texts as typed.
  Verificacao verificacao =
      VerificaRede(LeEntradaSemAlterar(projeto), servicos_.Separador(), &digitado, &textosDoArquivo_);
  verificacao.aneisAbertos = AneisAbertos(estado_.rede, servicos_.Separador());
  estado_.calculo = CalculoConcluido{std::move(projeto), estado_.rede, std::move(verificacao)};
  estado_.ultimoFalhou = false;

  if (resultados_)
    resultados_->PreencheResultados();
  else
    resultados_ = std::make_unique<RESULTForm>(estado_, servicos_, [this] { resultados_.reset(); });
  resultados_->controles.tipoformuLabel.defineLegenda(cabecalho);

  servicos_.PonteiroOcupado(true);
  resultados_->controles.janela().mostra();
  servicos_.PonteiroOcupado(false);
  controles.MEMORIA.defineHabilitado(true);
  controles.VAZOESINICIAIS.defineHabilitado(true);
  controles.VERIFICARCRITERIOS.defineHabilitado(true);
  if (memoria_)
    memoria_->Atualiza();
  AtualizaEsquemaAberto();
}

void KORVAForm::AtualizaEsquemaAberto() {
  if (servicos_.EsquemaAberto())
    if (const std::optional<std::string> svg = DesenhaEsquema())
      servicos_.AtualizaEsquema(*svg);
}

void KORVAForm::EsqueceCalculo() {
  resultados_.reset();
  memoria_.reset();
  controles.MEMORIA.defineHabilitado(false);
  controles.VAZOESINICIAIS.defineHabilitado(false);
  controles.VERIFICARCRITERIOS.defineHabilitado(false);
  servicos_.FechaEsquema();
  estado_.calculo.reset();
  estado_.ultimoFalhou = false;
}

void KORVAForm::NOVO_Click() {
  // Data the user asked to save are never discarded: no save, no "Novo".
  if (!PodeDeixar(QTexto(texto::QuerSalvar) + estado_.ArquivoAtual + u'?'))
    return;
  EsqueceCalculo();
  Form_Unload();
  if (dono_.recarrega)
    dono_.recarrega();
}

void KORVAForm::ABRIR_Click() {
  if (!PodeDeixar(QTexto(texto::ProjetoAlterado)))
    return;
  const std::optional<QString> caminho =
      servicos_.EscolheArquivoParaAbrir(QTexto(texto::AbrirArquivo), FiltroProjetos());
  if (caminho)
    Abre(*caminho);
}

bool KORVAForm::Abre(const QString& caminho) {
  // The file the window already belongs to is not read again, edits or not.
  if (controles.janela().legenda() == QTexto(texto::LegendaArquivo).arg(caminho))
    return true;
  Projeto projeto = ColetaProjeto(controles);
  if (const std::optional<std::string> motivo =
          LeArquivoProjeto(Caminho(caminho), projeto, estado_.rede, &textosDoArquivo_)) {
    servicos_.Avisa(QTexto(texto::Programa),
                    QTexto(texto::NaoAbriu).arg(caminho, QTexto(*motivo)));
    return false;
  }
  EsqueceCalculo();
  MostraProjeto(projeto, controles);
  historico_.Limpa();
  AtualizaMenuEditar();
  DefineArquivoAtual(caminho);
  DefineCriterios(CriteriosAoLado(caminho));
  idsEpanet_.clear();
  posicoesEpanet_.reset();
  Alterado = false;
  return true;
}

void KORVAForm::IMPORTAR_Click() {
  if (!PodeDeixar(QTexto(texto::ProjetoAlterado)))
    return;
  const std::optional<QString> caminho =
      servicos_.EscolheArquivoParaAbrir(QTexto(texto::ImportarArquivo), FiltroEpanet());
  if (caminho)
    Importa(*caminho);
}

bool KORVAForm::Importa(const QString& caminho) {
  const ConteudoArquivo conteudo = LeBytes(Caminho(caminho));
  if (!conteudo.bytes) {
    servicos_.Avisa(QTexto(texto::Programa),
                    QTexto(texto::NaoAbriu).arg(caminho, QTexto(conteudo.motivo)));
    return false;
  }
  const ImportacaoEpanet importada = ImportaEpanet(*conteudo.bytes);
  if (!importada.recusas.empty()) {
    QString mensagem = QTexto(texto::ImportaRecusada);
    for (const std::string& recusa : importada.recusas)
      mensagem += u'\n' + QTexto(recusa);
    servicos_.Avisa(QTexto(texto::Programa), mensagem);
    return false;
  }
  EsqueceCalculo();
  estado_.rede = Rede{};
  MostraProjeto(importada.projeto, controles);
  historico_.Limpa();
  AtualizaMenuEditar();
  // A new project, as "Novo" names it, that nothing saved yet.
  estado_.ArquivoAtual = ArquivoPadrao;
  controles.janela().defineLegenda(QTexto(texto::LegendaInicial));
  DefineCriterios(CriteriosPadrao(servicos_));
  idsEpanet_ = importada.ids;
  posicoesEpanet_ = importada.posicoes;
  textosDoArquivo_.clear();
  Alterado = true;
  QStringList linhas = QTexto(MensagemDaLei(importada)).split(u'\n');
  for (const std::string& aviso : importada.avisos)
    linhas.append(QTexto(aviso));
  linhas.append(QTexto(texto::ImportadaDoEpanet));
  linhas.append(QString());
  linhas.append(QTexto(TextoIdsEpanet(importada.ids)).split(u'\n', Qt::SkipEmptyParts));
  servicos_.MostraLista(QTexto(texto::ImportarArquivo), linhas);
  return true;
}

void KORVAForm::SALVAR_Click() { Salva(); }

void KORVAForm::salvacomo_Click() { SalvaComo(); }

bool KORVAForm::Salva() {
  if (estado_.ArquivoAtual == ArquivoPadrao)
    return SalvaComo();
  return Grava(estado_.ArquivoAtual);
}

bool KORVAForm::SalvaComo() {
  // The project's own file is the one name it may be saved over.
  const std::optional<QString> caminho = EscolheOndeGravar(servicos_, FiltroProjetos(), QString());
  if (!caminho)
    return false;
  // The caption names the file only once it holds the project.
  if (!Grava(*caminho))
    return false;
  DefineArquivoAtual(*caminho);
  return true;
}

// The project and what is beside it (its EPANET IDs while imported, its
// criteria) are one save: a failure leaves every file as it was.
bool KORVAForm::Grava(const QString& caminho) {
  Projeto projeto = ColetaProjeto(controles);
  const std::optional<std::string> bytes = BytesDoProjeto(projeto, estado_.rede);
  const std::string ids = TextoIdsEpanet(idsEpanet_);
  const std::string criterios = TextoCriterios(estado_.criterios);
  const QString caminhoCriterios = QTexto(CaminhoCriterios(Utf8(caminho)));
  std::vector<ArquivoAGravar> arquivos;
  if (bytes) {
    arquivos.push_back({Caminho(caminho), *bytes});
    if (!idsEpanet_.empty())
      arquivos.push_back({CaminhoIdsEpanet(Caminho(caminho)), ids});
    // Without the file the batch command takes the built-in criteria; a file
    // from before would tell it otherwise, so it is rewritten.
    if (estado_.criterios != Criterios{} || servicos_.ArquivoExiste(caminhoCriterios))
      arquivos.push_back({Caminho(caminhoCriterios), criterios});
  }
  const std::optional<std::size_t> falhou = bytes ? GravaJuntos(arquivos) : 0;
  // The normalised texts are shown whether or not the files could be
  // written. Once written, the window holds what the file holds; a failed
  // write leaves the project as changed as it was.
  MostraAlteracoes(projeto, controles);
  if (!falhou) {
    Alterado = false;
    return true;
  }
  const long long registros = RegistrosPedidos(projeto);
  const QString nome = *falhou == 0 ? caminho : QTexto(arquivos[*falhou].caminho.string());
  servicos_.Avisa(QTexto(texto::Programa),
                  !bytes && registros > MaxRegistrosProjeto
                      ? QTexto(texto::NaoGravouRegistros)
                            .arg(caminho)
                            .arg(registros)
                            .arg(MaxRegistrosProjeto)
                      : QTexto(texto::NaoGravou).arg(nome));
  return false;
}

void KORVAForm::DefineArquivoAtual(const QString& caminho) {
  estado_.ArquivoAtual = caminho;
  controles.janela().defineLegenda(QTexto(texto::LegendaArquivo).arg(caminho));
}

// The results part only of the calculation whose input the window holds now;
// otherwise the data part, as before any calculation.
void KORVAForm::IMPRIMIR_Click() {
  const Projeto projeto = ColetaProjeto(controles);
  const bool doCalculo = estado_.calculo && MesmaEntrada(estado_.calculo->projeto, projeto);
  Rede rede = doCalculo ? estado_.calculo->rede : estado_.rede;
  rede.resultados.CALCULADO = doCalculo;
  ImprimeRelatorio(rede, projeto, servicos_, estado_.ArquivoAberto());
}

std::optional<Rede> KORVAForm::LeSemAlterar() {
  try {
    return LeEntradaSemAlterar(ColetaProjeto(controles));
  } catch (const FalhaCalculo& falha) {
    servicos_.Avisa(QTexto(texto::EntradaDados), QTexto(MensagemDeFalha(falha)));
    return std::nullopt;
  }
}

// What the balance left open is known only for the input the latest
// calculation read.
void KORVAForm::VERIFICAR_Click() {
  if (const std::optional<Rede> lida = LeSemAlterar()) {
    const Projeto digitado = ColetaProjeto(controles);
    Verificacao verificacao =
        VerificaRede(*lida, servicos_.Separador(), &digitado, &textosDoArquivo_);
    if (estado_.calculo && MesmaEntrada(estado_.calculo->projeto, digitado))
      verificacao.aneisAbertos = estado_.calculo->verificacao.aneisAbertos;
    QStringList linhas;
    for (const std::string& linha : LinhasVerificacao(verificacao))
      linhas.append(QTexto(linha));
    servicos_.MostraLista(QTexto(texto::VerificarRede), linhas);
  }
}

void KORVAForm::GERARANEIS_Click() {
  const std::optional<Rede> lida = LeSemAlterar();
  if (!lida)
    return;
  // An imported project's own coordinates, while it is open; else the picture's layout.
  const AneisGerados gerados = GeraAneis(*lida, posicoesEpanet_);
  if (gerados.recusa) {
    servicos_.Avisa(QTexto(texto::GerarAneis), QTexto(*gerados.recusa));
    return;
  }
  Projeto projeto = ColetaProjeto(controles);
  if (TemEntradasDeAnel(projeto) &&
      !servicos_.Pergunta(QTexto(texto::GerarAneis), QTexto(texto::SubstituirAneis)))
    return;
  const Projeto antes = projeto;
  PoeAneisGerados(projeto, gerados.aneis);
  Gesto([&] { MostraAlteracoes(projeto, controles); });
  MostraAnelAlterado(antes, projeto);
}

void KORVAForm::EXPORTAR_Click() {
  const std::optional<Rede> lida = LeSemAlterar();
  if (!lida)
    return;
  const std::optional<Lei> lei = estado_.rede.resultados.Formulacao;
  const ArquivoEpanet epanet =
      ExportaEpanet(*lida, lei, Utf8(QFileInfo(estado_.ArquivoAtual).completeBaseName()),
                    idsEpanet_);
  if (!epanet.impedimentos.empty()) {
    QString mensagem = QTexto(texto::EpanetImpedido);
    for (const std::string& impedimento : epanet.impedimentos)
      mensagem += u'\n' + QTexto(impedimento);
    servicos_.Avisa(QTexto(texto::Programa), mensagem);
    return;
  }
  const std::optional<QString> caminho =
      EscolheOndeGravar(servicos_, FiltroEpanet(), estado_.ArquivoAberto());
  if (!caminho)
    return;
  if (!GravaLinhas(Caminho(*caminho), epanet.linhas)) {
    servicos_.Avisa(QTexto(texto::Programa), QTexto(texto::NaoGravou).arg(*caminho));
    return;
  }
  // The file's title says it too: EPANET updates the friction as it balances.
  if (lei == Lei::Universal)
    servicos_.Avisa(QTexto(texto::Programa),
                    QTexto(texto::EpanetAtritoInicial) + u' ' + QTexto(texto::EpanetVazoesDiferem));
}

std::optional<std::string> KORVAForm::DesenhaEsquema() {
  const std::string separador = servicos_.Separador();
  std::optional<Rede> lida;
  if (!estado_.calculo && !(lida = LeSemAlterar()))
    return std::nullopt;
  Esquema esquema = lida ? MontaEsquema(*lida, false, separador)
                         : MontaEsquema(estado_.calculo->rede, true, separador, estado_.criterios);
  if (estado_.ultimoFalhou)
    esquema.nota = texto::UltimoCalculoFalhou;
  // The imported file's map while it still places every node of the table.
  const bool noMapa = posicoesEpanet_ && std::all_of(esquema.nos.begin(), esquema.nos.end(),
                                                     [&](const NoEsquema& no) {
                                                       return posicoesEpanet_->contains(no.numero);
                                                     });
  try {
    return noMapa ? DesenhaSvg(esquema, *posicoesEpanet_) : EsquemaSvg(esquema);
  } catch (const std::runtime_error& falha) {
    servicos_.Avisa(QTexto(texto::Programa), QTexto(texto::EsquemaFalhou).arg(QString::fromUtf8(falha.what())));
    return std::nullopt;
  }
}

void KORVAForm::ESQUEMA_Click() {
  if (const std::optional<std::string> svg = DesenhaEsquema())
    servicos_.MostraEsquema(*svg);
}

void KORVAForm::MEMORIA_Click() {
  if (!estado_.calculo)
    return;
  if (!memoria_)
    memoria_ = std::make_unique<MemoriaForm>(estado_, servicos_, [this] { memoria_.reset(); });
  memoria_->controles.janela().mostra();
}

// The flows also carry the demands, which the initial flows imply: flows of
// another input would undo what was typed since.
void KORVAForm::VAZOESINICIAIS_Click() {
  if (!estado_.calculo)
    return;
  Projeto projeto = ColetaProjeto(controles);
  if (!MesmaEntrada(estado_.calculo->projeto, projeto)) {
    servicos_.Avisa(QTexto(texto::UsarVazoesCalculadas), QTexto(texto::VazoesDeOutraEntrada));
    return;
  }
  UsaVazoesCalculadas(projeto, estado_.calculo->rede);
  Gesto([&] { MostraAlteracoes(projeto, controles); });
}

void KORVAForm::CRITERIOS_Click() {
  if (!dialogoCriterios_)
    dialogoCriterios_ = std::make_unique<CriteriosForm>(
        estado_.criterios, servicos_,
        [this](const Criterios& novos, bool comoPadrao) { AplicaCriterios(novos, comoPadrao); },
        [this] { dialogoCriterios_.reset(); });
  dialogoCriterios_->controles.janela().mostra();
}

void KORVAForm::AplicaCriterios(const Criterios& novos, bool comoPadrao) {
  if (comoPadrao)
    servicos_.GuardaPreferenciaTexto(PreferenciaCriterios, QTexto(TextoCriterios(novos)));
  if (novos == estado_.criterios)
    return;
  DefineCriterios(novos);
  Alterado = true;
  if (resultados_)
    resultados_->PreencheResultados();
  AtualizaEsquemaAberto();
}

void KORVAForm::DefineCriterios(const Criterios& criterios) {
  estado_.criterios = criterios;
  if (dimensionamento_)
    dimensionamento_->DefineCriterios(criterios);
}

void KORVAForm::VERIFICARCRITERIOS_Click() {
  if (!estado_.calculo)
    return;
  QStringList linhas;
  if (estado_.ultimoFalhou)
    linhas.append(QTexto(texto::UltimoCalculoFalhou));
  for (const std::string& linha :
       LinhasCriterios(estado_.criterios, AvaliaCriterios(estado_.calculo->rede, estado_.criterios),
                       servicos_.Separador()))
    linhas.append(QTexto(linha));
  servicos_.MostraLista(QTexto(texto::VerificarCriterios), linhas);
}

Criterios KORVAForm::CriteriosAoLado(const QString& caminhoProjeto) {
  const QString caminho = QTexto(CaminhoCriterios(Utf8(caminhoProjeto)));
  // A project saved without the file was saved under the built-in criteria.
  if (!servicos_.ArquivoExiste(caminho))
    return {};
  const ConteudoArquivo conteudo = LeBytes(Caminho(caminho));
  std::string erro = conteudo.motivo;
  if (conteudo.bytes) {
    LeituraCriterios lida = LeCriterios(*conteudo.bytes);
    if (lida.criterios)
      return *lida.criterios;
    erro = std::move(lida.erro);
  }
  servicos_.Avisa(QTexto(texto::Programa),
                  QTexto(texto::CriteriosIlegiveisAoAbrir).arg(caminho, QTexto(erro)));
  return {};
}

void KORVAForm::DIMENSIONAR_Click() {
  if (!dimensionamento_) {
    LigacaoProjeto projeto{[this] { return ColetaProjeto(controles); },
                           [this](const Projeto& dimensionado) {
                             Gesto([&] { MostraAlteracoes(dimensionado, controles); });
                           }};
    dimensionamento_ = std::make_unique<DimensionaForm>(
        servicos_, std::move(projeto), estado_.criterios,
        estado_.rede.resultados.Formulacao.value_or(Lei::HazenWilliams), dimensionador,
        [this] { dimensionamento_.reset(); });
  }
  dimensionamento_->Mostra();
}

void KORVAForm::SAIR_Click() {
  if (PodeDeixar(QTexto(texto::ProjetoAlterado)) && dono_.termina)
    dono_.termina();
}

// The close box: the results and the record close with the main window, and
// the program ends.
void KORVAForm::Fecha() {
  if (!PodeDeixar(QTexto(texto::ProjetoAlterado)))
    return;
  Form_Unload();
  if (dono_.termina)
    dono_.termina();
}

void KORVAForm::Form_Unload() {
  resultados_.reset();
  memoria_.reset();
  dialogoCriterios_.reset();
  dimensionamento_.reset();
}

} // namespace korva
