// SVG files are the text itself in UTF-8; PNG files are QSvgRenderer's
// drawing into a QImage.
#include "esquema/ImagemEsquema.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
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
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly))
    return false;
  if (formato == FormatoImagem::Svg) {
    if (arquivo.write(svg.toUtf8()) < 0)
      return false;
  } else {
    const QImage imagem = RasterizaSvg(svg, EscalaPng);
    if (imagem.isNull() || !imagem.save(&arquivo, "PNG"))
      return false;
  }
  return arquivo.commit();
}

} // namespace korva
