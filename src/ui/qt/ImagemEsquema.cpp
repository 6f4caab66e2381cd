// PNG files are QSvgRenderer's drawing into a QImage; both formats go to disk
// through the program's one whole-file writer.
#include "ui/qt/ImagemEsquema.h"

#include "esquema/DesenhoSvg.h"
#include "files/ArquivoTexto.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <filesystem>
#include <string_view>

namespace korva {
namespace {

constexpr double EscalaPng = 2;

} // namespace

std::optional<FormatoImagem> FormatoDoNome(const QString& caminho) {
  // suffix() is what follows the last dot, so "rede.v2.PNG" gives "png". A name without an
  // extension gives an empty text and no format, and the caller chooses what to do.
  const QString extensao = QFileInfo(caminho).suffix().toLower();
  if (extensao == u"svg")
    return FormatoImagem::Svg;
  if (extensao == u"png")
    return FormatoImagem::Png;
  return std::nullopt;
}

QImage RasterizaSvg(const std::string& svg, double escala) {
  QSvgRenderer desenho(QByteArray::fromStdString(svg));
  if (!desenho.isValid())
    return {};
  // Rounded up so that a fraction of a pixel is not cut off: 101 at a scale of 1.5 makes 152.
  const QSize tamanho(static_cast<int>(std::ceil(desenho.defaultSize().width() * escala)),
                      static_cast<int>(std::ceil(desenho.defaultSize().height() * escala)));
  QImage imagem(tamanho, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels and this format has no transparency, so the background
  // must be painted before the drawing.
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  // Without a target rectangle the drawing fills the whole image, so the image's size alone sets
  // the scale.
  desenho.render(&pintor);
  return imagem;
}

bool GravaImagem(const std::string& svg, const QString& caminho, FormatoImagem formato) {
  const std::filesystem::path destino = caminho.toStdString();
  if (formato == FormatoImagem::Svg)
    return GravaSvg(svg, destino);
  const QImage imagem = RasterizaSvg(svg, EscalaPng);
  // The PNG is encoded in memory first, so a picture that cannot be drawn or encoded returns false
  // before the destination is touched.
  QByteArray png;
  QBuffer memoria(&png);
  if (imagem.isNull() || !memoria.open(QIODevice::WriteOnly) || !imagem.save(&memoria, "PNG"))
    return false;
  // The size is passed explicitly because PNG data contains zero bytes, at which a plain C string
  // would end.
  return GravaBytes(destino,
                    std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

} // namespace korva
