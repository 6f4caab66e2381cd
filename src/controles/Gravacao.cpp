// The save dialog and the overwrite question, asked the same way by every
// command that writes a file.
#include "controles/Gravacao.h"

#include "controles/TextoQt.h"

#include <QFileInfo>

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

namespace {

// The chosen path, unless it names a file the user declines to replace.
std::optional<QString> SeNaoRecusarSobrescrever(Servicos& servicos,
                                                const std::optional<QString>& caminho) {
  if (caminho && servicos.ArquivoExiste(*caminho) &&
      !servicos.Pergunta(QTexto(texto::Programa), QTexto(texto::GravarSobre)))
    return std::nullopt;
  return caminho;
}

} // namespace

std::optional<QString> EscolheOndeGravar(Servicos& servicos, const FiltroArquivos& filtro,
                                         const QString& nomeInicial, QString* escolhido) {
  const std::optional<QString> caminho =
      servicos.EscolheArquivoParaSalvar(QTexto(texto::SalvarComoTitulo), filtro, nomeInicial);
  if (caminho && escolhido != nullptr)
    *escolhido = *caminho;
  return SeNaoRecusarSobrescrever(servicos, caminho);
}

std::optional<QString> EscolheOndeGravarDoTipo(Servicos& servicos, const FiltroArquivos& filtro) {
  std::optional<QString> caminho =
      servicos.EscolheArquivoParaSalvar(QTexto(texto::SalvarComoTitulo), filtro, QString());
  if (caminho && QFileInfo(*caminho).suffix().isEmpty()) {
    const QString extensao = filtro.padroes.front().mid(1); // "*.inp" is ".inp"
    *caminho += caminho->endsWith(u'.') ? extensao.mid(1) : extensao;
  }
  return SeNaoRecusarSobrescrever(servicos, caminho);
}

std::optional<QString> EscolheOndeGravarImagem(Servicos& servicos) {
  return SeNaoRecusarSobrescrever(
      servicos, servicos.EscolheImagemParaSalvar(QTexto(texto::SalvarImagemTitulo),
                                                 QStringLiteral("esquema.svg")));
}

} // namespace korva
