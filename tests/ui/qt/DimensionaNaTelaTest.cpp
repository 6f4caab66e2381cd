// The sizing window on an offscreen screen with the real search on its own
// thread: the window takes its events while the search runs, "Parar" keeps
// the best design, "Aplicar" writes it into the pipe grid, and closing the
// window during a search stops it.
#include "model/Numeros.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/qt/FormNaTela.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>

namespace korva {
namespace {

using D = ControlesDimensiona;

// Takes the events until `pronto` holds, or a minute has gone.
template <class Condicao> bool Espera(Condicao pronto) {
  const QDeadlineTimer prazo(60'000);
  while (!pronto() && !prazo.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return pronto();
}

class DimensionaNaTelaTest : public teste::FormNaTela {
protected:
  DimensionaNaTelaTest() {
    teste::DigitaDuasMalhas(form.controles);
    Escolhe(QStringLiteral("Ferramentas"), QStringLiteral("Dimensionar diâmetros..."));
    janela = teste::JanelaIntitulada(QStringLiteral("Dimensionar diâmetros"));
  }

  // A click that takes no events of its own, as a button's click does.
  void Clica(const Botao& botao) {
    auto* widget = qobject_cast<QPushButton*>(janela->widgetDe(botao));
    ASSERT_NE(nullptr, widget);
    ASSERT_TRUE(widget->isEnabled()) << botao.nome().toStdString();
    widget->click();
  }

  QString Texto(const Rotulo& rotulo) const {
    return qobject_cast<QLabel*>(janela->widgetDe(rotulo))->text();
  }

  JanelaQt* janela = nullptr;
};

TEST_F(DimensionaNaTelaTest, DimensionaEAplica) {
  ASSERT_NE(nullptr, janela);
  ASSERT_NE(nullptr, form.ferramentas.dimensionamento());
  EXPECT_TRUE(janela->isVisible());
  DimensionaForm& dimensiona = *form.ferramentas.dimensionamento();
  const D& d = dimensiona.controles;
  auto* tabela = qobject_cast<QTableWidget*>(janela->widgetDe(d.trechosplan));
  ASSERT_NE(nullptr, tabela);
  EXPECT_EQ(7, tabela->rowCount());

  QTest::keyClicks(janela->widgetDe(d.avaliacoestexto), QStringLiteral("\b\b\b\b\b\b300"));
  ASSERT_EQ(QStringLiteral("300"), d.avaliacoestexto.texto());
  Clica(d.dimensionarbotao);
  ASSERT_TRUE(Espera([&] { return !dimensiona.buscando(); }));
  ASSERT_TRUE(dimensiona.resultado());
  const ResultadoDimensionamento resultado = *dimensiona.resultado();
  ASSERT_TRUE(resultado.viavel) << Texto(d.resultadoLabel).toStdString();
  EXPECT_TRUE(Texto(d.resultadoLabel).startsWith(QStringLiteral("Custo do catálogo: atual R$ ")));

  bool muda = false;
  for (int i = 1; i <= 7; ++i)
    muda = muda || std::abs(resultado.diametros[static_cast<std::size_t>(i)] -
                            LeNumero(Utf8(form.controles.trechoplan.celula(i, 4))) * 1000) > 1e-9;
  form.Alterado = false;
  Clica(d.aplicarbotao);
  EXPECT_EQ(muda, form.Alterado);
  for (int i = 1; i <= 7; ++i)
    EXPECT_NEAR(resultado.diametros[static_cast<std::size_t>(i)],
                LeNumero(Utf8(form.controles.trechoplan.celula(i, 4))) * 1000, 1e-9)
        << i;
}

// Enter in the catalogue is the grid's; in a field it presses "Dimensionar".
TEST_F(DimensionaNaTelaTest, EnterNoCatalogoNaoDimensiona) {
  ASSERT_NE(nullptr, janela);
  DimensionaForm& dimensiona = *form.ferramentas.dimensionamento();
  const D& d = dimensiona.controles;
  QWidget* catalogo = janela->widgetDe(d.catalogoplan);
  catalogo->setFocus();
  QTest::keyClick(catalogo, Qt::Key_Return);
  EXPECT_FALSE(dimensiona.buscando());
  dimensiona.controles.avaliacoestexto.defineTexto(QStringLiteral("300"));
  QWidget* pressao = janela->widgetDe(d.pressaotexto);
  pressao->setFocus();
  QTest::keyClick(pressao, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(dimensiona.buscando());
  ASSERT_TRUE(Espera([&] { return !dimensiona.buscando(); }));
}

// After "Acrescentar" the keys type into the new row's first cell.
TEST_F(DimensionaNaTelaTest, AcrescentarLevaOFocoANovaLinha) {
  ASSERT_NE(nullptr, janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
  const D& d = form.ferramentas.dimensionamento()->controles;
  Clica(d.acrescentarbotao);
  QWidget* catalogo = janela->widgetDe(d.catalogoplan);
  EXPECT_EQ(catalogo, QApplication::focusWidget());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("700"));
  EXPECT_EQ(QStringLiteral("700"), d.catalogoplan.celula(12, D::Diametro));
}

TEST_F(DimensionaNaTelaTest, PararDuranteABusca) {
  ASSERT_NE(nullptr, janela);
  DimensionaForm& dimensiona = *form.ferramentas.dimensionamento();
  const D& d = dimensiona.controles;
  dimensiona.controles.avaliacoestexto.defineTexto(QStringLiteral("1000000000"));
  Clica(d.dimensionarbotao);
  EXPECT_TRUE(dimensiona.buscando());
  // The progress shows while the search runs: the window takes its events.
  ASSERT_TRUE(
      Espera([&] { return Texto(d.progressoLabel).contains(QStringLiteral("avaliações")); }));
  EXPECT_TRUE(dimensiona.buscando());
  Clica(d.pararbotao);
  ASSERT_TRUE(Espera([&] { return !dimensiona.buscando(); }));
  ASSERT_TRUE(dimensiona.resultado());
  EXPECT_TRUE(dimensiona.resultado()->interrompido);
  EXPECT_LT(dimensiona.resultado()->avaliacoes, 1'000'000'000);
}

TEST_F(DimensionaNaTelaTest, FecharDuranteABuscaParaPrimeiro) {
  ASSERT_NE(nullptr, janela);
  DimensionaForm& dimensiona = *form.ferramentas.dimensionamento();
  dimensiona.controles.avaliacoestexto.defineTexto(QStringLiteral("1000000000"));
  Clica(dimensiona.controles.dimensionarbotao);
  ASSERT_TRUE(dimensiona.buscando());
  janela->close();
  EXPECT_EQ(nullptr, form.ferramentas.dimensionamento());
  QCoreApplication::processEvents(); // what the search handed over has nowhere to go
}

} // namespace
} // namespace korva
