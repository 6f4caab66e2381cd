// Twips to logical pixels for the laid-out windows: 15 twips per pixel, the
// layout's 96 dots per inch.
#pragma once

#include "controles/Controle.h"

#include <QRect>
#include <QSize>

namespace korva {

class ConjuntoControles;

inline constexpr double TwipsPorPixel = 15.0;

int Pixels(int twips);

// Converted by edges, so that controls which touch in twips touch on screen.
QRect Pixels(const Geometria& geometria);

// The client area below the menu bar: the window's own controls plus the
// layout's left and top margin on the right and at the bottom.
QSize TamanhoCliente(const ConjuntoControles& controles);

} // namespace korva
