// The loops of a planar network with no drawing to go by: the faces of a
// planar embedding found from the pipes alone.
#pragma once

#include "analise/Circuitos.h"
#include "analise/Grafo.h"

#include <optional>
#include <vector>

namespace korva {

// In each 2-connected block the faces but the outer one, taken as the face of
// the most pipes, then of the greatest total length, then of the lowest pipe
// numbers; and the loops of parallel pipes and pipes from a node to itself.
// Each runs in its lowest pipe's direction. None when the network is not
// planar or the faces do not make `circuitos` loops.
std::optional<std::vector<Circuito>> FacesDoMergulho(const Grafo& grafo, int circuitos);

} // namespace korva
