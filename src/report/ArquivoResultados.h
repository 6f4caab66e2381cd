// The results text file: the report's lines in Windows-1252, CR LF after each
// one, the last included.
#pragma once

#include "model/Projeto.h"
#include "model/Rede.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace korva {

// The bytes of the results file. Updates the piezometric heads when the
// results part is written.
std::string BytesDoRelatorio(Rede& rede, const Projeto& projeto, std::string_view separador);

// Writes the report to `caminho` as GravaBytes writes. False when the file
// could not be created or written; the file that was there, if any, is then
// as it was. Updates the piezometric heads when the results part is written.
bool GravaRelatorio(const std::filesystem::path& caminho, Rede& rede, const Projeto& projeto,
                    std::string_view separador);

} // namespace korva
