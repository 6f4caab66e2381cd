// The results window's layout table, and the status area that pushes the
// tables down rather than covering them.
#include "controles/ControlesRESULT.h"

#include "controles/TextoQt.h"

#include <algorithm>

namespace korva {
namespace {

constexpr int TopoSituacao = 1260;   // twips, under the two-line heading
constexpr int AlturaLinha = 240;     // one line of the status text
constexpr int AlturaBotao = 372;
constexpr int Espaco = 120;          // between the area and the tables
constexpr int TopoTabelas = 1800;    // where the laid-out tables start

} // namespace

ControlesRESULT::ControlesRESULT()
    : ConjuntoControles(QStringLiteral("RESULTForm"), QTexto(texto::Resultados), {876, 1524, 7644, 6348}),
      salvresp(QStringLiteral("salvresp"), QTexto(texto::SalvarResposta), {4800, 4920, 1212, 492}, 7),
      imprimibotao(QStringLiteral("imprimibotao"), QTexto(texto::Imprimir), {6120, 4920, 1212, 492}, 6),
      fecharbotao(QStringLiteral("fecharbotao"), QTexto(texto::Fechar), {6120, 5640, 1212, 492}, 5),
      pressaoplan(QStringLiteral("pressaoplan"), {4560, TopoTabelas, 2892, 2892}, 2, nullptr, 2, 3),
      vavelplan(QStringLiteral("vavelplan"), {480, TopoTabelas, 3972, 2892}, 1, nullptr, 2, 4),
      custoLabel(QStringLiteral("custoLabel"), QString(), {600, 5640, 3972, 492}, 4),
      compritotLabel(QStringLiteral("compritotLabel"), QString(), {600, 5040, 3852, 372}, 3),
      tipoformuLabel(QStringLiteral("tipoformuLabel"), QString(), {600, 360, 6612, 852}, 0),
      situacaoLabel(QStringLiteral("situacaoLabel"), QString(), {600, TopoSituacao, 6612, 0}, 0),
      verificacaobotao(QStringLiteral("verificacaobotao"), QTexto(texto::VerVerificacao),
                       {600, TopoSituacao, 1812, AlturaBotao}, 8),
      criteriosLabel(QStringLiteral("criteriosLabel"), QString(), {600, 4740, 6852, AlturaLinha}, 0) {
  for (Controle* controle : std::initializer_list<Controle*>{
           &salvresp, &imprimibotao, &fecharbotao, &pressaoplan, &vavelplan, &custoLabel,
           &compritotLabel, &tipoformuLabel, &situacaoLabel, &verificacaobotao, &criteriosLabel})
    registra(*controle);
  for (Controle* controle : std::initializer_list<Controle*>{
           &salvresp, &imprimibotao, &fecharbotao, &pressaoplan, &vavelplan, &custoLabel,
           &compritotLabel, &criteriosLabel})
    abaixo_.emplace_back(controle, controle->geometria());
  situacaoLabel.defineVisivel(false);
  verificacaobotao.defineVisivel(false);
  defineBotoesDeTecla(nullptr, &fecharbotao);
  janela().defineTamanhoFixo(true); // laid out to fit the smallest screens it runs on
}

void ControlesRESULT::defineSituacao(const QStringList& linhas, bool comVerificacao) {
  const int alturaTexto = static_cast<int>(linhas.size()) * AlturaLinha;
  situacaoLabel.defineLegenda(linhas.join(u'\n'));
  situacaoLabel.defineGeometria({600, TopoSituacao, 6612, alturaTexto});
  situacaoLabel.defineVisivel(!linhas.isEmpty());
  verificacaobotao.defineGeometria({600, TopoSituacao + alturaTexto, 1812, AlturaBotao});
  verificacaobotao.defineVisivel(comVerificacao);

  // The area first takes the room left between the heading and the tables.
  const int altura = alturaTexto + (comVerificacao ? AlturaBotao : 0);
  const int desvio = altura > 0 ? std::max(0, TopoSituacao + altura + Espaco - TopoTabelas) : 0;
  for (auto& [controle, lugar] : abaixo_) {
    Geometria movido = lugar;
    movido.topo += desvio;
    controle->defineGeometria(movido);
  }
}

} // namespace korva
