// Loops found from the pipe table alone: an independent set covering every
// cycle, as an engineer would draw them, in a fixed order and sense.
#pragma once

#include "esquema/Disposicao.h"
#include "model/Projeto.h"
#include "model/Rede.h"

#include <optional>
#include <string>
#include <vector>

namespace korva {

struct AneisGerados {
  // Each loop's signed pipe numbers in order: positive where the pipe's
  // NóMon → NóJus runs with the loop's sense.
  std::vector<std::vector<int>> aneis;
  // Why no loops were generated (too many cycles, a loop too long), with the
  // numbers; the project is then left as it was.
  std::optional<std::string> recusa;
};

// The loops of the network read from `rede` (pipes 1..NRS), from the node
// positions when they are known and no two pipes cross there.
AneisGerados GeraAneis(const Rede& rede, const std::optional<Disposicao>& posicoes);

// The loops of a planar embedding found from the pipes alone, as GeraAneis
// gives them when no drawing serves: the faces of each 2-connected block but
// its outer one. None when a block is not planar; refused as GeraAneis refuses.
std::optional<AneisGerados> AneisPlanares(const Rede& rede);

// Writes the loops into the project as typed: the loop count, each loop's
// count and its entries, by the count rules.
void PoeAneisGerados(Projeto& projeto, const std::vector<std::vector<int>>& aneis);

} // namespace korva
