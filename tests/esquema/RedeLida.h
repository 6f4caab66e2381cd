// A network built straight into the model, as the calculation's reading
// leaves it before solving: each pipe's own length kept in COMPRIMENTO.
#pragma once

#include "model/Rede.h"

namespace korva::teste {

inline Rede Lida(Rede rede) {
  for (int i = 1; i <= Alcance(rede.dados.NRS, rede.trechos); ++i)
    rede.trechos[i].COMPRIMENTO = rede.trechos[i].L;
  return rede;
}

} // namespace korva::teste
