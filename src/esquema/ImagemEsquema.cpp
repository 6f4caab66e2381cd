// PNG files are QSvgRenderer's drawing into a QImage; both formats go to disk
// through the program's one whole-file writer.
#include "esquema/ImagemEsquema.h"

#include "esquema/DesenhoSvg.h"
#include "files/ArquivoTexto.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace korva {
namespace {

constexpr double EscalaPng = 2;

} // namespace

std::optional<FormatoImagem> FormatoDoNome(const QString& caminho) {
  const QString extensao = QFileInfo(caminho).suffix().toLower();
  if (extensao == u"svg")
    return FormatoImagem::Svg;
  if (extensao == u"png")
    return FormatoImagem::Png;
  return std::nullopt;
}

QImage RasterizaSvg(const QString& svg, double escala) {
  QSvgRenderer desenho(svg.toUtf8());
  if (!desenho.isValid())
    return {};
  const QSize tamanho(static_cast<int>(std::ceil(desenho.defaultSize().width() * escala)),
                      static_cast<int>(std::ceil(desenho.defaultSize().height() * escala)));
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  desenho.render(&pintor);
  return imagem;
}

bool GravaImagem(const QString& svg, const QString& caminho, FormatoImagem formato) {
  if (formato == FormatoImagem::Svg)
    return GravaSvg(svg, caminho);
  const QImage imagem = RasterizaSvg(svg, EscalaPng);
  QByteArray png;
  QBuffer destino(&png);
  if (imagem.isNull() || !destino.open(QIODevice::WriteOnly) || !imagem.save(&destino, "PNG"))
    return false;
  return GravaBytes(caminho, png);
}

} // namespace korva
