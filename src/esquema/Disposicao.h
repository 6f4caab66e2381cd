// Where each node of a picture stands, laid out by Graphviz's neato from the
// pipes alone: the input holds no coordinates, only which nodes each pipe joins.
#pragma once

#include "esquema/Esquema.h"
#include "esquema/Plano.h"

#include <map>

namespace korva {

// Node number -> centre, in points (1/72 inch) with y growing downwards.
using Disposicao = std::map<int, Ponto>;

// Distance between the centres of neighbours of median length, in points.
inline constexpr double PassoMediano = 105;

// Every node of `esquema` gets a position apart from all others, and the same
// network always the same positions. A pipe's preferred length follows its
// own length relative to the median pipe, kept within a factor of 2 either
// way so that neither very long nor very short pipes crush the picture; pipes
// of unusable length (none, negative, not finite) count as median.
// Graphviz's libraries are opened when a layout is first asked for.
// Throws std::runtime_error if Graphviz cannot be opened or fails.
Disposicao DispoeNos(const Esquema& esquema);

} // namespace korva
