// Saving the picture: the format by the name's extension, the SVG text as
// written, and a failed write that says so.
#include "ui/qt/ImagemEsquema.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace korva {
namespace {

TEST(ImagemEsquema, FormatoPelaExtensao) {
  const struct {
    const char* nome;
    std::optional<FormatoImagem> formato;
  } casos[] = {{"rede.svg", FormatoImagem::Svg}, {"REDE.SVG", FormatoImagem::Svg},
               {"rede.png", FormatoImagem::Png}, {"dir.png/rede.Png", FormatoImagem::Png},
               {"rede", std::nullopt},           {"rede.svg.txt", std::nullopt}};
  for (const auto& caso : casos)
    EXPECT_EQ(caso.formato, FormatoDoNome(QString::fromUtf8(caso.nome))) << caso.nome;
}

TEST(ImagemEsquema, GravaOSvgComoEleEOuDizQueNaoGravou) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>Pressão</text></svg>";
  const QString caminho = pasta.filePath(QStringLiteral("rede.svg"));
  ASSERT_TRUE(GravaImagem(svg, caminho, FormatoImagem::Svg));
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(svg, arquivo.readAll().toStdString());

  EXPECT_FALSE(
      GravaImagem(svg, pasta.filePath(QStringLiteral("nao/existe.svg")), FormatoImagem::Svg));
}

} // namespace
} // namespace korva
