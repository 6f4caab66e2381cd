// The results file: the report's placed lines flattened to characters and
// written through the program's one text-file writer.
#include "report/ArquivoResultados.h"

#include "files/ArquivoTexto.h"
#include "report/Relatorio.h"

namespace korva {

bool GravaRelatorio(const QString& caminho, Rede& rede, const Grade& trechoplan,
                    const Grade& cotaplan, QChar separador) {
  return GravaLinhas(caminho,
                     TextoDasLinhas(LinhasDoRelatorio(rede, trechoplan, cotaplan, separador)));
}

} // namespace korva
