// The main window's fields and cells as a project value, and a project shown
// in them again, the window's own count rules running as the texts change.
#pragma once

#include "controles/ControlesKORVA.h"
#include "model/Projeto.h"

namespace korva {

// Every field, panel and cell the window holds, hidden ones included.
Projeto ColetaProjeto(const ControlesKORVA& controles);

// Shows a project as opening a file does: what the window held goes first,
// hidden rows and panels included; then the fields as typed, the counts last,
// so their rows, columns and panels exist before the cells are filled.
void MostraProjeto(const Projeto& projeto, ControlesKORVA& controles);

// Writes back the texts a command changed in a project collected from the
// window: each field and cell whose text differs, the counts before the
// cells, so that their rules shape the window as typing would.
void MostraAlteracoes(const Projeto& projeto, ControlesKORVA& controles);

// Brings the window back to a project it held before, as undo does: what
// differs is written back as MostraAlteracoes writes it; a panel created
// since is emptied, each loop grid gets the rows it had, and a loop grid
// whose count changes is enabled as its count is positive.
void RestauraProjeto(const Projeto& projeto, ControlesKORVA& controles);

// Whether a calculation reads two projects alike: their texts equal once
// normalised as a save writes them (a blank one "0", the first comma a
// point), hidden ones included. A save in between changes nothing then.
bool MesmaEntrada(Projeto a, Projeto b);

} // namespace korva
