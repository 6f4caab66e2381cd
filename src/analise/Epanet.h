// The network as an EPANET 2.2 input file, so a network that outgrows Hardy
// Cross moves on in one step; pipes and nodes keep their KORVA numbers as IDs.
#pragma once

#include "model/Rede.h"

#include <QString>
#include <QStringList>

namespace korva {

struct ArquivoEpanet {
  QStringList linhas;       // the .inp file, ASCII; empty when the network cannot go
  QStringList impedimentos; // why EPANET would refuse the network
};

// `rede` holds the input as a calculation would read it, before a
// calculation (pipes' L and Q as typed, Q in L/s). `formulacao` is the
// Formulacao code of the law: 2 writes Darcy-Weisbach with E in mm, anything
// else (1, or 0 before any calculation) Hazen-Williams with C. The demands
// are those the initial flows imply; node NN is a reservoir at COTA + PC.
// A node with no elevation row (0, or above NSS) is a junction at elevation 0,
// as the solver's table holds it. `titulo` goes into [TITLE], accents dropped.
ArquivoEpanet ExportaEpanet(const Rede& rede, int formulacao, const QString& titulo);

} // namespace korva
