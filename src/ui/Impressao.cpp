// The print request: where the printout goes, then imprifor loaded for it.
#include "ui/Impressao.h"

#include "controles/Gravacao.h"
#include "controles/TextoQt.h"
#include "ui/IMPRIFOR.h"

#include <memory>

namespace korva {
namespace {

// A print job on the system printer, or on a PDF file the user agreed to;
// null when the user declined.
std::unique_ptr<Impressao> AbreTrabalho(Servicos& servicos) {
  if (servicos.HaImpressora())
    return servicos.AbreImpressao();
  if (!servicos.Pergunta(QTexto(texto::Programa), QTexto(texto::SemImpressora)))
    return nullptr;
  const std::optional<QString> pdf = EscolheOndeGravarDoTipo(servicos, FiltroPdf());
  if (!pdf)
    return nullptr;
  return servicos.AbreImpressaoPdf(*pdf);
}

} // namespace

void ImprimeRelatorio(Rede& rede, const Projeto& projeto, Servicos& servicos) {
  const std::unique_ptr<Impressao> trabalho = AbreTrabalho(servicos);
  if (!trabalho)
    return;
  // Loaded for this one request, unloaded right after it.
  const imprifor impressao(rede, projeto, servicos.Separador(), *trabalho);
  if (!impressao.impresso())
    servicos.Avisa(QTexto(texto::Programa), impressao.erro());
}

void ImprimeLinhas(const std::vector<std::string>& linhas, Servicos& servicos) {
  const std::unique_ptr<Impressao> trabalho = AbreTrabalho(servicos);
  if (!trabalho)
    return;
  trabalho->Prepara(imprifor::Orientacao, imprifor::LinhasPorPolegada, imprifor::MargemMm);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    if (i > 0)
      trabalho->NovaLinha();
    trabalho->Escreve(1, QTexto(linhas[i]));
  }
  if (!trabalho->Termina())
    servicos.Avisa(QTexto(texto::Programa), trabalho->Erro());
}

} // namespace korva
