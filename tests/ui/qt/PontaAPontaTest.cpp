// The program as a user drives it: a network typed into the real main window,
// the calculation chosen from the real menu, the results read off the real
// results window, and bad input answered by the real message box.
#include "controles/TextoQt.h"
#include "model/Numeros.h"
#include "tests/ui/qt/FormNaTela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace korva {
namespace {

using teste::JanelaIntitulada;

class PontaAPontaTest : public teste::FormNaTela {
protected:
  void DigitaRede() {
    ControlesKORVA& c = form.controles;
    Digita(c.llopstexto, QStringLiteral("2"));
    Digita(c.nsstexto, QStringLiteral("4"));
    Digita(c.ihtexto, QStringLiteral("50"));
    Digita(c.nntexto, QStringLiteral("1"));
    Digita(c.ntretexto, QStringLiteral("5"));
    Digita(c.totexto, QStringLiteral("0"));
    Digita(c.tpctexto, QStringLiteral("0,0001"));
    Digita(c.pctexto, QStringLiteral("25"));
    // 1 -1- 2, 1 -2- 3, 2 -3- 3, 2 -4- 4, 3 -5- 4: loops 1-2-3 and 2-4-3.
    const QStringList trechos[] = {{"1", "2", "100", "0,15", "30", "120", "0.1"},
                                   {"1", "3", "120", "0.15", "20", "120", "0.1"},
                                   {"2", "3", "80", "0.1", "10", "120", "0.1"},
                                   {"2", "4", "150", "0.1", "12", "120", "0.1"},
                                   {"3", "4", "90", "0.1", "8", "120", "0.1"}};
    for (int i = 1; i <= 5; ++i)
      for (int coluna = 1; coluna <= 7; ++coluna)
        DigitaCelula(c.trechoplan, i, coluna, trechos[i - 1][coluna - 1]);
    const QStringList cotas{"100", "98", "97", "95"};
    for (int j = 1; j <= 4; ++j)
      DigitaCelula(c.cotaplan, 1, j, cotas[j - 1]);
    const QStringList aneis[] = {{"1", "3", "-2"}, {"4", "-5", "-3"}};
    for (int k = 1; k <= 2; ++k) {
      if (k == 2)
        QTest::mouseClick(Widget(c.proxbotao), Qt::LeftButton);
      Digita(c.nrtTexto[k], QStringLiteral("3"));
      for (int j = 1; j <= 3; ++j)
        DigitaCelula(c.anelplan[k], j, 1, aneis[k - 1][j - 1]);
    }
  }

};

TEST_F(PontaAPontaTest, RedeDigitadaCalculaEMostraOsResultados) {
  ASSERT_NE(nullptr, principal);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
  DigitaRede();
  EXPECT_EQ(QStringLiteral("0,15"), form.controles.trechoplan.celula(1, 4));

  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  JanelaQt* resultados = JanelaIntitulada(QStringLiteral("RESULTADOS(ARQUIVO1)"));
  ASSERT_NE(nullptr, resultados);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(resultados));
  EXPECT_EQ(QStringLiteral("0.15"), form.controles.trechoplan.celula(1, 4));
  EXPECT_TRUE(estado.rede.resultados.Convergiu);

  const ControlesRESULT& r = form.resultados()->controles;
  auto* vazoes = qobject_cast<QTableWidget*>(resultados->widgetDe(r.vavelplan));
  auto* pressoes = qobject_cast<QTableWidget*>(resultados->widgetDe(r.pressaoplan));
  ASSERT_NE(nullptr, vazoes);
  ASSERT_NE(nullptr, pressoes);
  EXPECT_EQ(5, vazoes->rowCount());
  EXPECT_EQ(4, pressoes->rowCount());
  const std::string sep = servicos.Separador();
  for (int i = 1; i <= 5; ++i) {
    const Trecho& trecho = estado.rede.trechos[i];
    EXPECT_EQ(QTexto(FormataPadrao(trecho.Q, "###.##", sep)), vazoes->item(i - 1, 0)->text());
    EXPECT_EQ(QTexto(FormataPadrao(trecho.VEL, "#.##", sep)), vazoes->item(i - 1, 1)->text());
  }
  EXPECT_EQ(QTexto(FormataPadrao(25, "###.##", sep)), pressoes->item(0, 1)->text());
  EXPECT_EQ(resultados->widgetDe(r.vavelplan), QApplication::focusWidget());

  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Fórmula Universal"));
  EXPECT_EQ(resultados, JanelaIntitulada(QStringLiteral("RESULTADOS(ARQUIVO1)")))
      << "the open window shows the new results";
  EXPECT_TRUE(r.tipoformuLabel.legenda().startsWith(QStringLiteral("PELA FÓRMULA UNIVERSAL")));
}

TEST_F(PontaAPontaTest, CadaCalculoTrazOsResultadosParaFrente) {
  ASSERT_NE(nullptr, principal);
  DigitaRede();
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  JanelaQt* resultados = JanelaIntitulada(QStringLiteral("RESULTADOS(ARQUIVO1)"));
  ASSERT_NE(nullptr, resultados);
  QWidget* vazoes = resultados->widgetDe(form.resultados()->controles.vavelplan);

  // The user goes back to the main window, which now covers the results.
  principal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Fórmula Universal"));
  EXPECT_TRUE(QTest::qWaitForWindowActive(resultados));
  EXPECT_EQ(vazoes, QApplication::focusWidget());

  resultados->showMinimized();
  principal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  EXPECT_FALSE(resultados->isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(resultados));
  EXPECT_EQ(vazoes, QApplication::focusWidget());
}

TEST_F(PontaAPontaTest, DadoInvalidoMostraAMensagemDeEntradaDeDados) {
  ASSERT_NE(nullptr, principal);
  DigitaRede();
  DigitaCelula(form.controles.trechoplan, 3, 4, QStringLiteral("\b\b\b0"));
  ASSERT_EQ(QStringLiteral("0"), form.controles.trechoplan.celula(3, 4));

  QString titulo;
  QString texto;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      titulo = caixa->windowTitle();
      texto = caixa->text();
      caixa->button(QMessageBox::Ok)->click();
    }
  });
  vigia.start(10);
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  vigia.stop();

  EXPECT_EQ(QStringLiteral("Entrada de dados"), titulo);
  EXPECT_EQ(QStringLiteral("Verifique se os dados são todos valores numéricos ou se formatação "
                           "numérica dos decimais está correta (, ou .)\n"
                           "O cálculo falhou no trecho 3: D(m) = 0."),
            texto);
  EXPECT_EQ(nullptr, form.resultados());
  EXPECT_EQ(nullptr, JanelaIntitulada(QStringLiteral("RESULTADOS(ARQUIVO1)")));
}

TEST_F(PontaAPontaTest, AreaDeSituacaoAumentaAJanelaDeResultados) {
  ASSERT_NE(nullptr, principal);
  DigitaRede();
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  JanelaQt* resultados = JanelaIntitulada(QStringLiteral("RESULTADOS(ARQUIVO1)"));
  ASSERT_NE(nullptr, resultados);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(resultados));
  const ControlesRESULT& r = form.resultados()->controles;
  QWidget* situacao = resultados->widgetDe(r.situacaoLabel);
  QWidget* vazoes = resultados->widgetDe(r.vavelplan);
  ASSERT_NE(nullptr, situacao);
  EXPECT_FALSE(situacao->isVisible());
  const int altura = resultados->height();
  const int topo = vazoes->y();

  // Two lines and the check's button: more than the room above the tables.
  form.controles.ihtexto.defineTexto(QStringLiteral("1"));
  form.controles.anelplan[1].defineCelula(2, 1, QStringLiteral("-3"));
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(situacao->isVisible());
  EXPECT_LE(resultados->widgetDe(r.verificacaobotao)->geometry().bottom(), vazoes->y());
  EXPECT_LE(situacao->geometry().bottom(), vazoes->y()) << "the tables are not covered";
  EXPECT_GT(vazoes->y(), topo);
  EXPECT_EQ(altura + vazoes->y() - topo, resultados->height()) << "the window grew by as much";

  form.controles.ihtexto.defineTexto(QStringLiteral("50"));
  form.controles.anelplan[1].defineCelula(2, 1, QStringLiteral("3"));
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(situacao->isVisible());
  EXPECT_EQ(topo, vazoes->y());
  EXPECT_EQ(altura, resultados->height());
}

TEST_F(PontaAPontaTest, VelocidadeAcimaDaMaximaEmVermelhoComDica) {
  EstadoPrograma calculado;
  Rede rede;
  rede.dados.NRS = 2;
  rede.trechos[1].VEL = 1.5;
  rede.trechos[1].VMAX = 1.0;
  rede.trechos[2].VEL = 0.5;
  rede.trechos[2].VMAX = 1.0;
  rede.resultados.Convergiu = true;
  calculado.calculo = CalculoConcluido{{}, rede, {}};
  RESULTForm resultados(calculado, servicos, [] {});
  JanelaQt* janela = JanelaIntitulada(QStringLiteral("RESULTADOS(ARQUIVO1)"));
  ASSERT_NE(nullptr, janela);
  auto* tabela = qobject_cast<QTableWidget*>(janela->widgetDe(resultados.controles.vavelplan));
  ASSERT_NE(nullptr, tabela);
  const QTableWidgetItem* acima = tabela->item(0, 1);
  const QTableWidgetItem* abaixo = tabela->item(1, 1);
  ASSERT_NE(nullptr, acima);
  ASSERT_NE(nullptr, abaixo);
  EXPECT_EQ(QColor(QStringLiteral("#c62828")), acima->foreground().color());
  EXPECT_EQ(Qt::NoBrush, abaixo->foreground().style());
  EXPECT_EQ(QStringLiteral("Velocidade acima da máxima: 1.5 m/s > 1. m/s"), acima->toolTip());
  EXPECT_EQ(QString(), abaixo->toolTip());
  for (const QTableWidgetItem* item : {acima, abaixo, static_cast<const QTableWidgetItem*>(tabela->item(0, 0))})
    EXPECT_EQ(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter), item->textAlignment());

  // Ctrl+C on the grid puts the selected block on the clipboard.
  resultados.controles.vavelplan.seleciona(1, 2);
  resultados.controles.vavelplan.estende(2, 3);
  QTest::keyClick(tabela, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("1.5\t1.\n.5\t1.\n"), QGuiApplication::clipboard()->text());
}

TEST_F(PontaAPontaTest, FecharAJanelaAlteradaPerguntaSimNaoCancelar) {
  ASSERT_NE(nullptr, principal);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
  Digita(form.controles.ihtexto, QStringLiteral("50"));
  QString texto;
  QMessageBox::StandardButtons botoes;
  QAbstractButton* padrao = nullptr;
  QAbstractButton* sim = nullptr;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texto = caixa->text();
      botoes = caixa->standardButtons();
      padrao = caixa->defaultButton();
      sim = caixa->button(QMessageBox::Yes);
      QTest::keyClick(caixa, Qt::Key_Escape);
    }
  });
  vigia.start(10);
  principal->close();
  vigia.stop();
  EXPECT_EQ(QStringLiteral("O projeto foi alterado. Salvar as alterações?"), texto);
  EXPECT_EQ(QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
            botoes);
  EXPECT_EQ(sim, padrao);
  EXPECT_TRUE(principal->isVisible()) << "Escape cancels the closing";
  EXPECT_EQ(QStringLiteral("50"), form.controles.ihtexto.texto());
}

} // namespace
} // namespace korva
