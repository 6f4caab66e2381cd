// Batch services: what a window would show goes to standard error.
#include "app/ServicosLote.h"

#include <QFileInfo>

namespace korva {

ServicosLote::ServicosLote(QIODevice& erros, QString arquivo, QChar separador)
    : erros_(erros), arquivo_(std::move(arquivo)), separador_(separador) {}

void ServicosLote::Avisa(const QString&, const QString& texto) {
  ++avisos_;
  erros_.write((arquivo_ + QStringLiteral(": ") + texto + u'\n').toUtf8());
}

bool ServicosLote::Pergunta(const QString&, const QString&) { return true; }

std::optional<QString> ServicosLote::EscolheArquivoParaAbrir(const QString&,
                                                             const FiltroArquivos&) {
  return std::nullopt;
}

std::optional<QString> ServicosLote::EscolheArquivoParaSalvar(const QString&,
                                                              const FiltroArquivos&,
                                                              const QString&) {
  return destino_;
}

bool ServicosLote::ArquivoExiste(const QString& caminho) const { return QFileInfo::exists(caminho); }

} // namespace korva
