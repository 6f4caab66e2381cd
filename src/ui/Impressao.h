// One print request of the report, from either window: the system printer,
// or, when there is none, a PDF file the user agrees to and names.
#pragma once

#include "controles/Servicos.h"
#include "model/Projeto.h"
#include "model/Rede.h"

namespace korva {

// Prints the report once, with its results part while CALCULADO. Without a
// printer it offers a PDF file instead; a printer's error is shown in one
// message box.
void ImprimeRelatorio(Rede& rede, const Projeto& projeto, Servicos& servicos);

} // namespace korva
