// The loops of a drawing: where the nodes have positions and no two pipes
// meet but at their nodes, the inner faces as drawn.
#pragma once

#include "analise/Circuitos.h"
#include "analise/Grafo.h"
#include "esquema/Disposicao.h"

#include <optional>
#include <vector>

namespace korva {

// The inner faces at `posicoes`, clockwise as drawn, and the loops of
// parallel pipes and of pipes from a node to itself; none unless every node
// has a position apart from the others, no two pipes touch but at a node
// they share, and the faces make `circuitos` simple cycles.
std::optional<std::vector<Circuito>> FacesDoDesenho(const Grafo& grafo, const Disposicao& posicoes,
                                                    int circuitos);

} // namespace korva
