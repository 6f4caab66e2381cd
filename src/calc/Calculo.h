// The calculation command: reads the main window's fields into the model,
// solves the network and returns the results heading.
#pragma once

#include "calc/Lei.h"
#include "controles/ControlesKORVA.h"
#include "model/Rede.h"

#include <QString>

namespace korva {

// Reads every input field and cell into the model in the calculation's
// order, storing each value as it is read. A field or cell whose text holds
// a comma gets its first comma replaced by a point, shown back in the
// window. Throws FalhaCalculo for a number too large, a negative count of
// pipes or nodes, a count beyond the panels, rows or columns of the window,
// or an index beyond a table; what was read up to then stays stored.
void LeJanela(ControlesKORVA& controles, Rede& rede);

// The same reading into a model of its own, writing nothing back: what a
// calculation would read from the window now.
Rede LeJanelaSemAlterar(const ControlesKORVA& controles);

// Reads the window, solves the network, records the law in Formulacao and
// sets CALCULADO, and returns the results heading. Throws FalhaCalculo on any
// failure; the model keeps the state reached, Formulacao and CALCULADO their
// values.
QString Calcula(ControlesKORVA& controles, Rede& rede, Lei lei);

// The message a failed calculation shows the user.
const QString& MensagemDeFalha(const FalhaCalculo& falha);

} // namespace korva
