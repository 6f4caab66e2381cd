// Field texts as the commands take them: the first comma, the blank that
// becomes 0, and counts.
#include "controles/Campos.h"
#include "model/Rede.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(CamposTest, NormalizaPrimeiraVirgulaEBrancos) {
  const struct Caso {
    const char16_t* antes;
    const char16_t* depois;
  } casos[] = {
      {u"0,15", u"0.15"}, {u"1,2,5", u"1.2,5"}, {u" .15", u" .15"}, {u"", u"0"},
      {u"   ", u"0"},     {u" 5", u" 5"},       {u"\t", u"\t"},     {u"Pé", u"Pé"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(QString::fromUtf16(caso.depois), Normaliza(QString::fromUtf16(caso.antes)))
        << QString::fromUtf16(caso.antes).toStdString();

  QString texto = QStringLiteral("3,7");
  EXPECT_TRUE(TrocaPrimeiraVirgula(texto));
  EXPECT_EQ(QStringLiteral("3.7"), texto);
  EXPECT_FALSE(TrocaPrimeiraVirgula(texto));
}

TEST(CamposTest, ContagemArredondaELimita) {
  const struct Caso {
    const char* texto;
    int valor;
  } casos[] = {{"3", 3}, {" 3,7", 3}, {"3.7", 4}, {"2.5", 3}, {"-2", -2}, {"abc", 0}, {"", 0}};
  for (const Caso& caso : casos)
    EXPECT_EQ(caso.valor, ValorContagem(QString::fromUtf8(caso.texto))) << caso.texto;
  EXPECT_EQ(MaxTrechos, ContagemLimitada(QStringLiteral("150"), MaxTrechos));
  EXPECT_EQ(-1, ContagemLimitada(QStringLiteral("-1"), MaxTrechos));
}

} // namespace
} // namespace korva
