// The picture as a raster image, and saved to a file as SVG or PNG by the
// name's extension.
#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <string>

namespace korva {

enum class FormatoImagem { Svg, Png };

// The format a file name's extension asks for (".svg" or ".png", any case).
std::optional<FormatoImagem> FormatoDoNome(const QString& caminho);

// The SVG (UTF-8) drawn on white at `escala` times its own size; a null
// image if the text is not SVG. Its texts need fonts, so a QGuiApplication
// must exist.
QImage RasterizaSvg(const std::string& svg, double escala);

// Writes the picture so that a failed write keeps the file that was there;
// PNG at twice the picture's size, sharp enough to print. False when the
// file could not be written.
bool GravaImagem(const std::string& svg, const QString& caminho, FormatoImagem formato);

} // namespace korva
