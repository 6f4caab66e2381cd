// A calculation that would run for hours, cancelled from its progress window
// on screen: the window shows up while the solver runs, its button is
// answered, and the calculation leaves no results and no message behind.
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/qt/FormNaTela.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace korva {
namespace {

// Clicks "Cancelar" once the progress window is on screen; until then the
// timer waits for the calculation to hand the events over.
void CancelaQuandoAparecer(int& vistas) {
  QTimer::singleShot(0, [&vistas] {
    auto* janela = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (!janela) {
      CancelaQuandoAparecer(vistas);
      return;
    }
    ++vistas;
    if (QPushButton* cancelar = janela->findChild<QPushButton*>())
      cancelar->click();
  });
}

class CancelamentoNaTelaTest : public teste::FormNaTela {};

TEST_F(CancelamentoNaTelaTest, CancelarUmIHEnormeNaoMostraResultados) {
  ASSERT_NE(nullptr, principal);
  ControlesKORVA& c = form.controles;
  teste::DigitaDuasMalhas(c);
  c.ihtexto.defineTexto(QStringLiteral("2147483647"));
  c.totexto.defineTexto(QStringLiteral("-1"));
  c.tpctexto.defineTexto(QStringLiteral("-0,5"));

  int vistas = 0;
  CancelaQuandoAparecer(vistas);
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));

  EXPECT_EQ(1, vistas);
  EXPECT_EQ(nullptr, form.resultados());
  EXPECT_EQ(nullptr, teste::JanelaIntitulada(QStringLiteral("RESULTADOS(ARQUIVO1)")));
  EXPECT_EQ(nullptr, QApplication::activeModalWidget()) << "neither progress nor message left";
  EXPECT_EQ(QStringLiteral("-0,5"), c.tpctexto.texto());
  EXPECT_FALSE(estado.rede.resultados.CALCULADO);
}

} // namespace
} // namespace korva
