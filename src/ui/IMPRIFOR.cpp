// The print form's load: the same placed lines as the results file, put on
// the printer field by field.
#include "ui/IMPRIFOR.h"

#include "controles/TextoQt.h"

#include "report/Relatorio.h"

namespace korva {
namespace {

bool Imprime(const std::vector<LinhaPosicionada>& linhas, Impressao& impressao) {
  impressao.Prepara(imprifor::Orientacao, imprifor::LinhasPorPolegada, imprifor::MargemMm);
  bool primeira = true;
  for (const LinhaPosicionada& linha : linhas) {
    if (!primeira)
      impressao.NovaLinha();
    primeira = false;
    for (const CampoRelatorio& campo : linha.campos)
      impressao.Escreve(campo.coluna, QTexto(campo.texto));
  }
  return impressao.Termina();
}

} // namespace

imprifor::imprifor(Rede& rede, const Projeto& projeto, std::string_view separador,
                   Impressao& impressao)
    : impresso_(Imprime(LinhasDoRelatorio(rede, projeto, separador), impressao)),
      erro_(impresso_ ? QString() : impressao.Erro()) {}

} // namespace korva
