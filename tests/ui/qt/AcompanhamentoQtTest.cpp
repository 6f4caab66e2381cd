// The progress window of a long calculation: hidden until its time has come,
// then modal with the iteration of IH, and "Cancelar" stopping the solver.
#include "ui/qt/AcompanhamentoQt.h"

#include <QApplication>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace korva {
namespace {

QProgressDialog* JanelaVisivel() {
  for (QWidget* janela : QApplication::topLevelWidgets())
    if (auto* dialogo = qobject_cast<QProgressDialog*>(janela); dialogo && dialogo->isVisible())
      return dialogo;
  return nullptr;
}

TEST(AcompanhamentoQtTest, NadaAparecePorUmCalculoCurto) {
  AcompanhamentoQt acompanhamento(3'600'000);
  for (int it = 1; it <= 10'000; ++it)
    ASSERT_TRUE(acompanhamento.Continua(it, 2147483647)) << it;
  EXPECT_EQ(nullptr, JanelaVisivel());
}

TEST(AcompanhamentoQtTest, MostraAIteracaoECancelarPara) {
  {
    AcompanhamentoQt acompanhamento(0, 0);
    int it = 1;
    for (; it < 64; ++it)
      ASSERT_TRUE(acompanhamento.Continua(it, 1000)) << "between two looks at the clock";
    EXPECT_EQ(nullptr, JanelaVisivel());
    ASSERT_TRUE(acompanhamento.Continua(it, 1000));

    QProgressDialog* janela = JanelaVisivel();
    ASSERT_NE(nullptr, janela);
    EXPECT_EQ(Qt::ApplicationModal, janela->windowModality());
    EXPECT_EQ(QStringLiteral("KORVA"), janela->windowTitle());
    EXPECT_EQ(QStringLiteral("Calculando: iteração %1 de %2")
                  .arg(QLocale().toString(64), QLocale().toString(1000)),
              janela->labelText());
    EXPECT_EQ(64, janela->value());
    EXPECT_EQ(1000, janela->maximum());

    QPushButton* cancelar = janela->findChild<QPushButton*>();
    ASSERT_NE(nullptr, cancelar);
    EXPECT_EQ(QStringLiteral("Cancelar"), cancelar->text());
    cancelar->click();
    bool continua = true;
    while (continua && ++it <= 1000)
      continua = acompanhamento.Continua(it, 1000);
    EXPECT_FALSE(continua);
    EXPECT_EQ(128, it) << "stopped at the next look";
  }
  EXPECT_EQ(nullptr, JanelaVisivel()) << "gone with the calculation";
}

} // namespace
} // namespace korva
