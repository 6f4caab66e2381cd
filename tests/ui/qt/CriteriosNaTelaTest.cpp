// The design criteria dialog on an offscreen screen, opened from the real
// menu: modal over the main window, typed into, accepted with its button, and
// its defaults kept in the settings between runs.
#include "files/ArquivoCriterios.h"
#include "tests/ui/qt/FormNaTela.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace korva {
namespace {

class CriteriosNaTelaTest : public teste::FormNaTela {};

TEST_F(CriteriosNaTelaTest, DigitadosEAceitosComOkViramOsPadroes) {
  Escolhe(QStringLiteral("Ferramentas"), QStringLiteral("Critérios de projeto..."));
  ASSERT_NE(nullptr, form.ferramentas.dialogoCriterios());
  JanelaQt* janela = teste::JanelaIntitulada(QStringLiteral("Critérios de projeto"));
  ASSERT_NE(nullptr, janela);
  EXPECT_TRUE(janela->isVisible());
  EXPECT_TRUE(janela->isModal());

  const ControlesCriterios& d = form.ferramentas.dialogoCriterios()->controles;
  auto* minima = qobject_cast<QLineEdit*>(janela->widgetDe(d.pressaominimatexto));
  auto* padrao = qobject_cast<QCheckBox*>(janela->widgetDe(d.padraomarca));
  auto* ok = qobject_cast<QPushButton*>(janela->widgetDe(d.okbotao));
  ASSERT_TRUE(minima && padrao && ok);
  EXPECT_EQ(QStringLiteral("10"), minima->text());
  minima->selectAll();
  QTest::keyClicks(minima, QStringLiteral("15"));
  QTest::mouseClick(padrao, Qt::LeftButton, {}, QPoint(4, padrao->height() / 2));
  EXPECT_TRUE(d.padraomarca.marcada());
  QTest::mouseClick(ok, Qt::LeftButton);

  EXPECT_EQ(nullptr, form.ferramentas.dialogoCriterios());
  EXPECT_EQ(15, estado.criterios.pressaoMinima);
  EXPECT_TRUE(form.Alterado);
  const QString preferencia = QStringLiteral("CriteriosDeProjeto");
  EXPECT_EQ(QString::fromStdString(TextoCriterios(estado.criterios)),
            ServicosQt().PreferenciaTexto(preferencia));
  servicos.GuardaPreferenciaTexto(preferencia, QString()); // the next tests start from none
}

// A dialog's title bar and keys: Enter in a box accepts, Escape cancels.
TEST_F(CriteriosNaTelaTest, DialogoComEnterEEscape) {
  Escolhe(QStringLiteral("Ferramentas"), QStringLiteral("Critérios de projeto..."));
  JanelaQt* janela = teste::JanelaIntitulada(QStringLiteral("Critérios de projeto"));
  ASSERT_NE(nullptr, janela);
  EXPECT_EQ(Qt::Dialog, janela->windowType());
  EXPECT_FALSE(janela->windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const ControlesCriterios& d = form.ferramentas.dialogoCriterios()->controles;
  auto* minima = qobject_cast<QLineEdit*>(janela->widgetDe(d.pressaominimatexto));
  ASSERT_NE(nullptr, minima);
  minima->selectAll();
  QTest::keyClicks(minima, QStringLiteral("15"));
  QTest::keyClick(minima, Qt::Key_Return);
  EXPECT_EQ(nullptr, form.ferramentas.dialogoCriterios());
  EXPECT_EQ(15, estado.criterios.pressaoMinima);

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed one goes
  Escolhe(QStringLiteral("Ferramentas"), QStringLiteral("Critérios de projeto..."));
  janela = teste::JanelaIntitulada(QStringLiteral("Critérios de projeto"));
  ASSERT_NE(nullptr, janela);
  auto* estatica = qobject_cast<QLineEdit*>(
      janela->widgetDe(form.ferramentas.dialogoCriterios()->controles.pressaoestaticatexto));
  ASSERT_NE(nullptr, estatica);
  QTest::keyClicks(estatica, QStringLiteral("9"));
  QTest::keyClick(estatica, Qt::Key_Escape);
  EXPECT_EQ(nullptr, form.ferramentas.dialogoCriterios());
  EXPECT_EQ(Criterios{}.pressaoEstaticaMaxima, estado.criterios.pressaoEstaticaMaxima);

  // Enter on a button with the focus presses that button, not "OK".
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Escolhe(QStringLiteral("Ferramentas"), QStringLiteral("Critérios de projeto..."));
  janela = teste::JanelaIntitulada(QStringLiteral("Critérios de projeto"));
  ASSERT_NE(nullptr, janela);
  ControlesCriterios& terceiro = form.ferramentas.dialogoCriterios()->controles;
  terceiro.pressaoestaticatexto.defineTexto(QStringLiteral("9"));
  QWidget* cancelar = janela->widgetDe(terceiro.cancelarbotao);
  cancelar->setFocus();
  QTest::keyClick(cancelar, Qt::Key_Return);
  EXPECT_EQ(nullptr, form.ferramentas.dialogoCriterios());
  EXPECT_EQ(Criterios{}.pressaoEstaticaMaxima, estado.criterios.pressaoEstaticaMaxima);
}

} // namespace
} // namespace korva
