// The sizing window: the catalogue on the left, the pipes on the right, the
// search's fields and messages under both, the buttons at the bottom right.
#include "controles/ControlesDimensiona.h"

#include "controles/TextoQt.h"

#include <utility>

namespace korva {
namespace {

constexpr int Margem = 120; // twips
constexpr int AlturaRotulo = 300;
constexpr int AlturaCaixa = 360;
constexpr int AlturaBotao = 492;
constexpr int LarguraBotao = 1212;
constexpr int LarguraCatalogo = 4500;
constexpr int LarguraBotaoCatalogo = (LarguraCatalogo - Margem) / 2;
constexpr int TopoGrades = Margem + AlturaRotulo;
constexpr int AlturaCatalogo = 3348;
constexpr int TopoNota = TopoGrades + AlturaCatalogo + 60;
constexpr int AlturaNota = 720;
constexpr int TopoBotoesCatalogo = TopoNota + AlturaNota + 60;
constexpr int EsquerdaTrechos = Margem + LarguraCatalogo + 240;
constexpr int LarguraTrechos = 5400;
constexpr int AlturaTrechos = TopoBotoesCatalogo + 3 * AlturaBotao + 2 * 60 - TopoGrades;
constexpr int LarguraTotal = EsquerdaTrechos + LarguraTrechos - Margem;
constexpr int TopoCampos = TopoGrades + AlturaTrechos + 180;
constexpr int PassoCampos = AlturaCaixa + 90;
constexpr int LarguraRotuloCampo = 2400;
constexpr int LarguraCaixa = 1200;
constexpr int TopoOpcoes = TopoCampos + 2 * PassoCampos + 60;
constexpr int LarguraFormula = 900;
constexpr int LarguraOpcao = 2400;
constexpr int TopoMensagens = TopoOpcoes + 2 * (AlturaRotulo + 60);
constexpr int AlturaResultado = 960;
constexpr int TopoBotoes = TopoMensagens + AlturaRotulo + 60 + AlturaResultado + 120;

constexpr int DireitaBotao(int ordem) {
  return Margem + LarguraTotal - (ordem + 1) * LarguraBotao - ordem * Margem;
}

constexpr Geometria RotuloCampo(int esquerda, int linha) {
  return {esquerda, TopoCampos + linha * PassoCampos + 40, LarguraRotuloCampo, AlturaRotulo};
}

constexpr Geometria CaixaCampo(int esquerda, int linha) {
  return {esquerda + LarguraRotuloCampo + 60, TopoCampos + linha * PassoCampos, LarguraCaixa,
          AlturaCaixa};
}

constexpr Geometria Opcao(int esquerda, int largura, int linha = 0) {
  return {esquerda, TopoOpcoes + linha * (AlturaRotulo + 60), largura, AlturaRotulo};
}

constexpr Geometria Mensagem(int ordem, int altura = AlturaRotulo) {
  return {Margem, TopoMensagens + ordem * (AlturaRotulo + 60), LarguraTotal, altura};
}

} // namespace

ControlesDimensiona::ControlesDimensiona()
    : ConjuntoControles(QStringLiteral("DimensionaForm"), QTexto(texto::DimensionarTitulo),
                        {900, 600, LarguraTotal + 3 * Margem, TopoBotoes + AlturaBotao + 1200}),
      catalogoLabel(QStringLiteral("catalogoLabel"), QTexto(texto::DimCatalogo),
                    {Margem, Margem, LarguraCatalogo, AlturaRotulo}, 0),
      catalogoplan(QStringLiteral("catalogoplan"),
                   {Margem, TopoGrades, LarguraCatalogo, AlturaCatalogo}, 1, nullptr, 2,
                   ColunasCatalogo),
      notaLabel(QStringLiteral("notaLabel"), QTexto(texto::DimNotaPadrao),
                {Margem, TopoNota, LarguraCatalogo, AlturaNota}, 0),
      acrescentarbotao(QStringLiteral("acrescentarbotao"), QTexto(texto::DimAcrescentar),
                       {Margem, TopoBotoesCatalogo, LarguraBotaoCatalogo, AlturaBotao}, 2),
      removerbotao(QStringLiteral("removerbotao"), QTexto(texto::DimRemover),
                   {Margem + LarguraBotaoCatalogo + Margem, TopoBotoesCatalogo,
                    LarguraBotaoCatalogo, AlturaBotao},
                   3),
      abrircatalogobotao(
          QStringLiteral("abrircatalogobotao"), QTexto(texto::DimAbrirCatalogo),
          {Margem, TopoBotoesCatalogo + AlturaBotao + 60, LarguraBotaoCatalogo, AlturaBotao}, 4),
      salvarcatalogobotao(QStringLiteral("salvarcatalogobotao"), QTexto(texto::DimSalvarCatalogo),
                          {Margem + LarguraBotaoCatalogo + Margem,
                           TopoBotoesCatalogo + AlturaBotao + 60, LarguraBotaoCatalogo,
                           AlturaBotao},
                          5),
      padraobotao(QStringLiteral("padraobotao"), QTexto(texto::DimCatalogoPadrao),
                  {Margem, TopoBotoesCatalogo + 2 * (AlturaBotao + 60), LarguraBotaoCatalogo,
                   AlturaBotao},
                  6),
      trechosLabel(QStringLiteral("trechosLabel"), QTexto(texto::DimTrechos),
                   {EsquerdaTrechos, Margem, LarguraTrechos, AlturaRotulo}, 0),
      trechosplan(QStringLiteral("trechosplan"),
                  {EsquerdaTrechos, TopoGrades, LarguraTrechos, AlturaTrechos}, 7, nullptr, 2,
                  ColunasTrechos),
      pressaoLabel(QStringLiteral("pressaoLabel"), QTexto(texto::DimPressaoMinima),
                   RotuloCampo(Margem, 0), 0),
      pressaotexto(QStringLiteral("pressaotexto"), CaixaCampo(Margem, 0), 8),
      sementeLabel(QStringLiteral("sementeLabel"), QTexto(texto::DimSemente),
                   RotuloCampo(EsquerdaTrechos, 0), 0),
      sementetexto(QStringLiteral("sementetexto"), CaixaCampo(EsquerdaTrechos, 0), 9),
      avaliacoesLabel(QStringLiteral("avaliacoesLabel"), QTexto(texto::DimAvaliacoes),
                      RotuloCampo(Margem, 1), 0),
      avaliacoestexto(QStringLiteral("avaliacoestexto"), CaixaCampo(Margem, 1), 10),
      tempoLabel(QStringLiteral("tempoLabel"), QTexto(texto::DimTempo),
                 RotuloCampo(EsquerdaTrechos, 1), 0),
      tempotexto(QStringLiteral("tempotexto"), CaixaCampo(EsquerdaTrechos, 1), 11),
      formulaLabel(QStringLiteral("formulaLabel"), QTexto(texto::DimFormula),
                   Opcao(Margem, LarguraFormula), 0),
      hazenmarca(QStringLiteral("hazenmarca"), QTexto(texto::HazenWilliams),
                 Opcao(Margem + LarguraFormula, LarguraOpcao), 12, Marca::Forma::Opcao),
      universalmarca(QStringLiteral("universalmarca"), QTexto(texto::FormulaUniversal),
                     Opcao(Margem + LarguraFormula + LarguraOpcao, LarguraOpcao), 13,
                     Marca::Forma::Opcao),
      epanetmarca(QStringLiteral("epanetmarca"), QTexto(texto::HazenWilliamsEpanet),
                  Opcao(Margem + LarguraFormula + 2 * LarguraOpcao,
                        LarguraTotal - LarguraFormula - 2 * LarguraOpcao),
                  14, Marca::Forma::Opcao),
      // Its caption names the limit, which the form writes in.
      velocidademarca(QStringLiteral("velocidademarca"), QString(),
                      Opcao(Margem, LarguraTotal, 1), 15, Marca::Forma::Caixa),
      progressoLabel(QStringLiteral("progressoLabel"), QString(), Mensagem(0), 0),
      resultadoLabel(QStringLiteral("resultadoLabel"), QString(), Mensagem(1, AlturaResultado), 0),
      dimensionarbotao(QStringLiteral("dimensionarbotao"), QTexto(texto::DimDimensionar),
                       {DireitaBotao(3), TopoBotoes, LarguraBotao, AlturaBotao}, 16),
      pararbotao(QStringLiteral("pararbotao"), QTexto(texto::DimParar),
                 {DireitaBotao(2), TopoBotoes, LarguraBotao, AlturaBotao}, 17),
      aplicarbotao(QStringLiteral("aplicarbotao"), QTexto(texto::DimAplicar),
                   {DireitaBotao(1), TopoBotoes, LarguraBotao, AlturaBotao}, 18),
      fecharbotao(QStringLiteral("fecharbotao"), QTexto(texto::Fechar),
                  {DireitaBotao(0), TopoBotoes, LarguraBotao, AlturaBotao}, 19) {
  for (Controle* controle : std::initializer_list<Controle*>{
           &catalogoLabel,    &catalogoplan,       &notaLabel,           &acrescentarbotao,
           &removerbotao,     &abrircatalogobotao, &salvarcatalogobotao, &padraobotao,
           &trechosLabel,     &trechosplan,        &pressaoLabel,        &pressaotexto,
           &sementeLabel,     &sementetexto,       &avaliacoesLabel,     &avaliacoestexto,
           &tempoLabel,       &tempotexto,         &formulaLabel,        &hazenmarca,
           &universalmarca,   &epanetmarca,        &velocidademarca,     &progressoLabel,
           &resultadoLabel,   &dimensionarbotao,   &pararbotao,          &aplicarbotao,
           &fecharbotao})
    registra(*controle);
  // Enter in a field starts the search; in the grids it is theirs.
  defineBotoesDeTecla(&dimensionarbotao, &fecharbotao);
  // The velocity box's caption, written by the form, is "Respeitar a velocidade ...".
  const std::pair<ControleComLegenda*, char16_t> acessos[] = {
      {&acrescentarbotao, u'A'}, {&removerbotao, u'R'},     {&abrircatalogobotao, u'b'},
      {&salvarcatalogobotao, u'S'}, {&padraobotao, u'C'},   {&hazenmarca, u'H'},   {&universalmarca, u'U'},
      {&epanetmarca, u'E'},
      {&velocidademarca, u'v'},  {&dimensionarbotao, u'D'}, {&pararbotao, u'P'},
      {&aplicarbotao, u'l'},     {&fecharbotao, u'F'}};
  for (auto [controle, letra] : acessos)
    controle->defineAcesso(QChar(letra));
  pararbotao.defineHabilitado(false);   // until a search runs
  aplicarbotao.defineHabilitado(false); // until a search finds a design
}

} // namespace korva
