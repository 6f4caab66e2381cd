// The results file: the report's placed lines flattened to characters and
// written through the program's one text-file writer.
#include "report/ArquivoResultados.h"

#include "files/ArquivoTexto.h"
#include "report/Relatorio.h"

namespace korva {

std::string BytesDoRelatorio(Rede& rede, const Projeto& projeto, std::string_view separador) {
  return BytesDasLinhas(TextoDasLinhas(LinhasDoRelatorio(rede, projeto, separador)));
}

bool GravaRelatorio(const std::filesystem::path& caminho, Rede& rede, const Projeto& projeto,
                    std::string_view separador) {
  return GravaBytes(caminho, BytesDoRelatorio(rede, projeto, separador));
}

} // namespace korva
