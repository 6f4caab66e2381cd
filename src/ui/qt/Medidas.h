// Twips to logical pixels for the laid-out windows: 15 twips per pixel, the
// layout's 96 dots per inch.
#pragma once

#include "controles/Controle.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace korva {

class ConjuntoControles;

inline constexpr double TwipsPorPixel = 15.0;

int Pixels(int twips);

// Converted by edges, so that controls which touch in twips touch on screen.
QRect Pixels(const Geometria& geometria);

// Where a window's outer frame goes: the laid-out place, moved as little as
// needed to lie within the screen's available area; a frame larger than the
// area keeps its top left corner inside it, so the caption can be reached.
QPoint DentroDaTela(const QRect& moldura, const QRect& disponivel);

// The client area below the menu bar: the window's own controls plus a
// margin on the right and, as large as the layout's top one, at the bottom.
QSize TamanhoCliente(const ConjuntoControles& controles);

} // namespace korva
