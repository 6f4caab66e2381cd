// The print request: where the printout goes, then imprifor loaded for it.
#include "ui/Impressao.h"

#include "controles/Textos.h"
#include "report/IMPRIFOR.h"
#include "ui/Gravacao.h"

#include <memory>

namespace korva {
namespace {

// A print job on the system printer, or on a PDF file the user agreed to;
// null when the user declined.
std::unique_ptr<Impressao> AbreTrabalho(Servicos& servicos) {
  if (servicos.HaImpressora())
    return servicos.AbreImpressao();
  if (!servicos.Pergunta(texto::Programa, texto::SemImpressora))
    return nullptr;
  const std::optional<QString> pdf = EscolheOndeGravar(servicos, FiltroPdf());
  if (!pdf)
    return nullptr;
  return servicos.AbreImpressaoPdf(*pdf);
}

} // namespace

void ImprimeRelatorio(Rede& rede, const ControlesKORVA& principal, Servicos& servicos) {
  const std::unique_ptr<Impressao> trabalho = AbreTrabalho(servicos);
  if (!trabalho)
    return;
  // Loaded for this one request, unloaded right after it.
  const imprifor impressao(rede, principal.trechoplan, principal.cotaplan,
                           servicos.SeparadorDecimal(), *trabalho);
  if (!impressao.impresso())
    servicos.Avisa(texto::Programa, impressao.erro());
}

} // namespace korva
