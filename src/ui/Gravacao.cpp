// The save dialog and the overwrite question, asked the same way by every
// command that writes a file.
#include "ui/Gravacao.h"

#include "controles/TextoQt.h"

namespace korva {

FiltroArquivos FiltroProjetos() {
  return {QTexto(texto::ArquivosKorva), {QStringLiteral("*.KRV"), QStringLiteral("*.krv")}};
}

FiltroArquivos FiltroDados() {
  return {QTexto(texto::ArquivosDados), {QStringLiteral("*.DAT"), QStringLiteral("*.dat")}};
}

FiltroArquivos FiltroPdf() {
  return {QTexto(texto::ArquivosPdf), {QStringLiteral("*.pdf"), QStringLiteral("*.PDF")}};
}

FiltroArquivos FiltroEpanet() {
  return {QTexto(texto::ArquivosEpanet), {QStringLiteral("*.inp"), QStringLiteral("*.INP")}};
}

std::optional<QString> EscolheOndeGravar(Servicos& servicos, const FiltroArquivos& filtro,
                                         const QString& nomeInicial, QString* escolhido) {
  const std::optional<QString> caminho =
      servicos.EscolheArquivoParaSalvar(QTexto(texto::SalvarComoTitulo), filtro, nomeInicial);
  if (!caminho)
    return std::nullopt;
  if (escolhido != nullptr)
    *escolhido = *caminho;
  if (servicos.ArquivoExiste(*caminho) && !servicos.Pergunta(QTexto(texto::Programa), QTexto(texto::GravarSobre)))
    return std::nullopt;
  return caminho;
}

} // namespace korva
