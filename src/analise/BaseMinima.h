// The loops where no drawing serves: a minimum cycle basis by number of
// pipes, then length.
#pragma once

#include "analise/Circuitos.h"
#include "analise/Grafo.h"

#include <vector>

namespace korva {

// `quantos` independent cycles of the fewest pipes, then the least length,
// then the lowest pipe numbers; each runs with its lowest pipe.
std::vector<Circuito> BaseMinima(const Grafo& grafo, int quantos);

} // namespace korva
