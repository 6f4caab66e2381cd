// The results file: the report's placed lines flattened to characters and
// written through the program's one text-file writer.
#include "report/ArquivoResultados.h"

#include "files/ArquivoTexto.h"
#include "report/Relatorio.h"

namespace korva {

QByteArray BytesDoRelatorio(Rede& rede, const Grade& trechoplan, const Grade& cotaplan,
                            QChar separador) {
  return BytesDasLinhas(TextoDasLinhas(LinhasDoRelatorio(rede, trechoplan, cotaplan, separador)));
}

bool GravaRelatorio(const QString& caminho, Rede& rede, const Grade& trechoplan,
                    const Grade& cotaplan, QChar separador) {
  return GravaBytes(caminho, BytesDoRelatorio(rede, trechoplan, cotaplan, separador));
}

} // namespace korva
