// Pressure propagation from the node of known pressure head, used by the
// results pass after the head losses are known.
#pragma once

#include "model/Rede.h"

namespace korva {

// Propagates PRESSAO along pipes 1..nrs from the determined nodes, using HF.
// Throws FalhaCalculo of kind PressoesSemLigacao when it cannot finish.
void PropagaPressoes(Rede& rede, int nrs);

} // namespace korva
