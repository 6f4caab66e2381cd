// Twips to pixels by edges, a window kept on screen, and the client area of
// a laid-out window.
#include "ui/qt/Medidas.h"

#include "controles/Janela.h"

#include <QtMath>

#include <algorithm>

namespace korva {
namespace {

constexpr int MargemLayout = 120; // twips, left and top of the first controls
// On the right a thinner margin keeps the main window (with a window
// manager's border) within 640 logical pixels: a 1280-pixel screen at a
// scale factor of 2 still shows all of it.
constexpr int MargemDireita = 60;

} // namespace

int Pixels(int twips) { return qRound(twips / TwipsPorPixel); }

QRect Pixels(const Geometria& g) {
  const int x = Pixels(g.esquerda);
  const int y = Pixels(g.topo);
  return {x, y, Pixels(g.esquerda + g.largura) - x, Pixels(g.topo + g.altura) - y};
}

QPoint DentroDaTela(const QRect& moldura, const QRect& disponivel) {
  auto eixo = [](int inicio, int tamanho, int minimo, int extensao) {
    return std::max(std::min(inicio, minimo + extensao - tamanho), minimo);
  };
  return {eixo(moldura.left(), moldura.width(), disponivel.left(), disponivel.width()),
          eixo(moldura.top(), moldura.height(), disponivel.top(), disponivel.height())};
}

QSize TamanhoCliente(const ConjuntoControles& controles) {
  int direita = 0;
  int baixo = 0;
  for (const Controle* controle : controles.controles()) {
    if (controle->container() != nullptr)
      continue;
    const Geometria& g = controle->geometria();
    direita = std::max(direita, g.esquerda + g.largura);
    baixo = std::max(baixo, g.topo + g.altura);
  }
  return {Pixels(direita + MargemDireita), Pixels(baixo + MargemLayout)};
}

} // namespace korva
