// The calculation command: reads the main window's fields into the model,
// solves the network and returns the results heading.
#pragma once

#include "calc/Lei.h"
#include "controles/ControlesKORVA.h"
#include "model/Rede.h"

#include <QString>

namespace korva {

// Every field and cell it reads gets its first comma replaced by a point,
// shown back in the window. Throws FalhaCalculo on any failure; what was
// read and normalised up to then stays so.
QString Calcula(ControlesKORVA& controles, Rede& rede, Lei lei);

} // namespace korva
