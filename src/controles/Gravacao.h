// Choosing where a command writes: the file kinds of the dialogs, and the
// "Salvar como ..." dialog followed by the question before a file is replaced.
#pragma once

#include "controles/Servicos.h"

#include <optional>

namespace korva {

FiltroArquivos FiltroProjetos(); // "ARQUIVOS KORVA", *.KRV
FiltroArquivos FiltroDados();    // "ARQUIVOS DE DADOS", *.DAT
FiltroArquivos FiltroPdf();      // "ARQUIVOS PDF", *.pdf
FiltroArquivos FiltroEpanet();   // "ARQUIVOS EPANET", *.inp

// The save dialog starting at `nomeInicial`, then, for a file that exists,
// "Gravar sobre arquivo já existente?". The path to write, or nothing when
// the user cancelled the dialog or answered No. `escolhido`, when given,
// receives the name chosen even when the overwrite was declined.
std::optional<QString> EscolheOndeGravar(Servicos& servicos, const FiltroArquivos& filtro,
                                         const QString& nomeInicial = QString(),
                                         QString* escolhido = nullptr);

// The save dialog for a command that writes one kind of file (a PDF, an
// EPANET network): a name typed without an extension takes the filter's
// first one, "rede" becoming "rede.inp", before the question is asked.
std::optional<QString> EscolheOndeGravarDoTipo(Servicos& servicos, const FiltroArquivos& filtro);

// The picture's save dialog, SVG or PNG, starting at "esquema.svg", then the
// same question before a file is replaced.
std::optional<QString> EscolheOndeGravarImagem(Servicos& servicos);

} // namespace korva
