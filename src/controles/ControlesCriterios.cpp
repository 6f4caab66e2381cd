// The design criteria dialog's layout table: a label and its box a row, the
// velocity maximum's two options in a frame.
#include "controles/ControlesCriterios.h"

#include "controles/TextoQt.h"

#include <utility>

namespace korva {
namespace {

constexpr int Margem = 120; // twips
constexpr int LarguraRotulo = 3300;
constexpr int EsquerdaCaixa = Margem + LarguraRotulo + Margem;
constexpr int LarguraCaixa = 900;
constexpr int AlturaCaixa = 288;
constexpr int AlturaLinha = 420;
constexpr int LarguraTotal = EsquerdaCaixa + LarguraCaixa - Margem;
constexpr int TopoMoldura = Margem + 2 * AlturaLinha;
constexpr int AlturaMoldura = 1080;
constexpr int TopoMinima = TopoMoldura + AlturaMoldura + Margem;
constexpr int TopoBotoes = TopoMinima + 2 * AlturaLinha + Margem;
constexpr int LarguraBotao = 1212;
constexpr int AlturaBotao = 372;

constexpr Geometria Linha(int topo, int esquerda = Margem, int largura = LarguraRotulo) {
  return {esquerda, topo, largura, AlturaCaixa};
}

} // namespace

ControlesCriterios::ControlesCriterios()
    : ConjuntoControles(QStringLiteral("CriteriosForm"), QTexto(texto::CriteriosTitulo),
                        {2400, 2400, LarguraTotal + 3 * Margem, TopoBotoes + AlturaBotao + 900}),
      pressaominimaLabel(QStringLiteral("pressaominimaLabel"), QTexto(texto::CriteriosRotuloPressaoMinima),
                         Linha(Margem), 0),
      pressaominimatexto(QStringLiteral("pressaominimatexto"),
                         Linha(Margem, EsquerdaCaixa, LarguraCaixa), 1),
      pressaoestaticaLabel(QStringLiteral("pressaoestaticaLabel"),
                           QTexto(texto::CriteriosRotuloPressaoEstatica), Linha(Margem + AlturaLinha), 0),
      pressaoestaticatexto(QStringLiteral("pressaoestaticatexto"),
                           Linha(Margem + AlturaLinha, EsquerdaCaixa, LarguraCaixa), 2),
      velocidadeframe(QStringLiteral("velocidadeframe"), QTexto(texto::CriteriosMolduraVelocidade),
                      {Margem, TopoMoldura, LarguraTotal, AlturaMoldura}, 3),
      vmaxmarca(QStringLiteral("vmaxmarca"), QTexto(texto::CriteriosRotuloVmax),
                {Margem, 300, LarguraTotal - 2 * Margem, AlturaCaixa}, 4, Marca::Forma::Opcao,
                &velocidadeframe),
      fixamarca(QStringLiteral("fixamarca"), QTexto(texto::CriteriosRotuloFixa),
                {Margem, 300 + AlturaLinha, LarguraRotulo - Margem, AlturaCaixa}, 5,
                Marca::Forma::Opcao, &velocidadeframe),
      velmaxtexto(QStringLiteral("velmaxtexto"),
                  {EsquerdaCaixa - Margem, 300 + AlturaLinha, LarguraCaixa, AlturaCaixa}, 6,
                  &velocidadeframe),
      velminmarca(QStringLiteral("velminmarca"), QTexto(texto::CriteriosRotuloMinima),
                  Linha(TopoMinima), 7, Marca::Forma::Caixa),
      velmintexto(QStringLiteral("velmintexto"), Linha(TopoMinima, EsquerdaCaixa, LarguraCaixa), 8),
      padraomarca(QStringLiteral("padraomarca"), QTexto(texto::CriteriosComoPadrao),
                  Linha(TopoMinima + AlturaLinha, Margem, LarguraTotal), 9, Marca::Forma::Caixa),
      okbotao(QStringLiteral("okbotao"), QTexto(texto::Ok),
              {Margem + LarguraTotal - 2 * LarguraBotao - Margem, TopoBotoes, LarguraBotao,
               AlturaBotao},
              10),
      cancelarbotao(QStringLiteral("cancelarbotao"), QTexto(texto::Cancelar),
                    {Margem + LarguraTotal - LarguraBotao, TopoBotoes, LarguraBotao, AlturaBotao},
                    11) {
  // Frames come before their contents.
  for (Controle* controle : std::initializer_list<Controle*>{
           &pressaominimaLabel, &pressaominimatexto, &pressaoestaticaLabel, &pressaoestaticatexto,
           &velocidadeframe, &vmaxmarca, &fixamarca, &velmaxtexto, &velminmarca, &velmintexto,
           &padraomarca, &okbotao, &cancelarbotao})
    registra(*controle);
  janela().defineModal(true);
  janela().defineDialogo(true);
  defineBotoesDeTecla(&okbotao, &cancelarbotao);
  const std::pair<ControleComLegenda*, char16_t> acessos[] = {
      {&vmaxmarca, u'V'}, {&fixamarca, u'F'}, {&velminmarca, u'm'},
      {&padraomarca, u'U'}, {&okbotao, u'O'}, {&cancelarbotao, u'C'}};
  for (auto [controle, letra] : acessos)
    controle->defineAcesso(QChar(letra));
}

} // namespace korva
