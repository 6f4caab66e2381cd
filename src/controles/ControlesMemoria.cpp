// The record's window: the table on the left, the plot on its right, the
// buttons under the plot.
#include "controles/ControlesMemoria.h"

#include "controles/TextoQt.h"

namespace korva {
namespace {

constexpr int Margem = 120;      // twips
constexpr int TopoAviso = 420;   // under the heading
constexpr int AlturaAviso = 720; // three lines of notices
constexpr int TopoTabela = TopoAviso + AlturaAviso + 60;
constexpr int AlturaTabela = 6600;
constexpr int LarguraTabela = 8700;
constexpr int EsquerdaGrafico = Margem + LarguraTabela + Margem;
constexpr int LarguraGrafico = 6000;
constexpr int AlturaGrafico = 5880;
constexpr int TopoBotoes = TopoTabela + AlturaGrafico + 228;
constexpr int LarguraBotao = 1212;
constexpr int AlturaBotao = 492;
constexpr int LarguraTotal = EsquerdaGrafico + LarguraGrafico - Margem;

constexpr int DireitaBotao(int ordem) {
  return EsquerdaGrafico + LarguraGrafico - (ordem + 1) * LarguraBotao - ordem * Margem;
}

} // namespace

ControlesMemoria::ControlesMemoria()
    : ConjuntoControles(QStringLiteral("MemoriaForm"), QTexto(texto::MemoriaDeCalculo),
                        {600, 900, LarguraTotal + 3 * Margem, TopoBotoes + AlturaBotao + 1200}),
      tituloLabel(QStringLiteral("tituloLabel"), QString(), {Margem, Margem, LarguraTotal, 300}, 0),
      avisoLabel(QStringLiteral("avisoLabel"), QString(),
                 {Margem, TopoAviso, LarguraTotal, AlturaAviso}, 0),
      memoriaplan(QStringLiteral("memoriaplan"), {Margem, TopoTabela, LarguraTabela, AlturaTabela},
                  1, nullptr, 2, NumeroColunas),
      convergencia(QStringLiteral("convergencia"),
                   {EsquerdaGrafico, TopoTabela, LarguraGrafico, AlturaGrafico}),
      salvarbotao(QStringLiteral("salvarbotao"), QTexto(texto::SalvarMemoria),
                  {DireitaBotao(2), TopoBotoes, LarguraBotao, AlturaBotao}, 2),
      imprimirbotao(QStringLiteral("imprimirbotao"), QTexto(texto::Imprimir),
                    {DireitaBotao(1), TopoBotoes, LarguraBotao, AlturaBotao}, 3),
      fecharbotao(QStringLiteral("fecharbotao"), QTexto(texto::Fechar),
                  {DireitaBotao(0), TopoBotoes, LarguraBotao, AlturaBotao}, 4),
      correcaomenu(QStringLiteral("correcaomenu"), QTexto(texto::MenuCorrecao)),
      SUCESSIVA(QStringLiteral("SUCESSIVA"), QTexto(texto::CorrecaoSucessiva)),
      SIMULTANEA(QStringLiteral("SIMULTANEA"), QTexto(texto::CorrecaoSimultanea)) {
  for (Controle* controle :
       std::initializer_list<Controle*>{&tituloLabel, &avisoLabel, &memoriaplan, &convergencia,
                                        &salvarbotao, &imprimirbotao, &fecharbotao})
    registra(*controle);
  correcaomenu.acrescenta(SUCESSIVA);
  correcaomenu.acrescenta(SIMULTANEA);
  registraMenu(correcaomenu);
  const std::pair<ItemMenu*, char16_t> acessos[] = {
      {&correcaomenu, u'C'}, {&SUCESSIVA, u's'}, {&SIMULTANEA, u'i'}};
  for (auto [item, letra] : acessos)
    item->defineAcesso(QChar(letra));
  const std::pair<Botao*, char16_t> botoes[] = {
      {&salvarbotao, u'S'}, {&imprimirbotao, u'I'}, {&fecharbotao, u'F'}};
  for (auto [botao, letra] : botoes)
    botao->defineAcesso(QChar(letra));
  defineBotoesDeTecla(nullptr, &fecharbotao);
  for (ItemMenu* item : {&SUCESSIVA, &SIMULTANEA})
    item->defineMarcavel(true);
  SUCESSIVA.defineMarcado(true);
}

} // namespace korva
