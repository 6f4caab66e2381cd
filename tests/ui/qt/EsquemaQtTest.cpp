// The picture window on an offscreen screen: it opens fitted, zooms and pans,
// keeps the zoom for new results of the same network, and saves SVG and PNG.
#include "ui/qt/EsquemaQt.h"
#include "calc/Solucao.h"
#include "controles/TextoQt.h"
#include "esquema/DesenhoSvg.h"
#include "esquema/MontaEsquema.h"
#include "tests/calc/RedesExemplo.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace korva {
namespace {

std::string Calculado(Lei lei) {
  Rede rede = teste::DuasMalhas();
  ResolveRede(rede, lei);
  return EsquemaSvg(MontaEsquema(rede, true, ","));
}

class EsquemaQtTest : public ::testing::Test {
protected:
  EsquemaQtTest() {
    janela.MostraEsquema(Calculado(Lei::HazenWilliams));
    janela.show();
    vista = janela.findChild<QGraphicsView*>();
  }

  bool Aberta() { return QTest::qWaitForWindowExposed(&janela); }

  QPushButton* Botao(const QString& legenda) const {
    for (QPushButton* botao : janela.findChildren<QPushButton*>())
      if (botao->text() == legenda)
        return botao;
    return nullptr;
  }

  double Escala() const { return vista->transform().m11(); }

  // The picture on screen, in viewport pixels.
  QRect NaTela() const { return vista->mapFromScene(vista->sceneRect()).boundingRect(); }

  // Fills the viewport in one direction and fits inside it in both.
  void ExpectAjustada() const {
    const QRect tela = NaTela();
    const QRect janelaVista = vista->viewport()->rect();
    EXPECT_TRUE(janelaVista.adjusted(-2, -2, 2, 2).contains(tela));
    EXPECT_TRUE(std::abs(tela.width() - janelaVista.width()) <= 4 ||
                std::abs(tela.height() - janelaVista.height()) <= 4);
  }

  EsquemaQt janela;
  QGraphicsView* vista = nullptr;
};

TEST_F(EsquemaQtTest, AbreAjustadaESalvaSvgEPng) {
  ASSERT_TRUE(Aberta());
  ASSERT_NE(nullptr, vista);
  EXPECT_EQ(QTexto(texto::EsquemaRede), janela.windowTitle());
  EXPECT_TRUE(janela.isWindow());
  ExpectAjustada();

  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString svg = pasta.filePath(QStringLiteral("rede.svg"));
  ASSERT_TRUE(janela.SalvaImagem(svg));
  QFile arquivo(svg);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(Calculado(Lei::HazenWilliams).toUtf8(), arquivo.readAll());
  QSvgRenderer lido(svg);
  ASSERT_TRUE(lido.isValid());

  const QString png = pasta.filePath(QStringLiteral("rede.png"));
  ASSERT_TRUE(janela.SalvaImagem(png));
  QImage imagem;
  ASSERT_TRUE(imagem.load(png, "PNG"));
  EXPECT_EQ(lido.defaultSize() * 2, imagem.size());
  // Drawn, not blank: the pipes of this network all run above their limit.
  bool alerta = false;
  for (int y = 0; y < imagem.height() && !alerta; y += 2)
    for (int x = 0; x < imagem.width() && !alerta; x += 2)
      alerta = imagem.pixelColor(x, y) == QColor(CorAcimaVmax);
  EXPECT_TRUE(alerta);
}

TEST_F(EsquemaQtTest, SalvarImagemOfereceOsDoisFormatosEAExtensaoDecide) {
  ASSERT_TRUE(Aberta());
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  QStringList filtros;
  // A name typed without an extension, with the PNG filter chosen.
  QTimer::singleShot(0, [&] {
    std::function<void()> responde = [&] {
      auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialogo) {
        QTimer::singleShot(10, responde);
        return;
      }
      filtros = dialogo->nameFilters();
      // As a user does: the keyboard on the file type box.
      QTest::keyClick(dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")),
                      Qt::Key_Down);
      dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pasta.filePath(QStringLiteral("rede")));
      QMetaObject::invokeMethod(dialogo, "accept");
    };
    responde();
  });
  Botao(QTexto(texto::SalvarImagem))->click();

  EXPECT_EQ((QStringList{QTexto(texto::ImagemSvg) + QStringLiteral(" (*.svg)"),
                         QTexto(texto::ImagemPng) + QStringLiteral(" (*.png)")}),
            filtros);
  QImage imagem;
  EXPECT_TRUE(imagem.load(pasta.filePath(QStringLiteral("rede.png")), "PNG"));
  EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("rede"))));
}

TEST_F(EsquemaQtTest, AmpliaArrastaEGuardaOZoomParaAMesmaRede) {
  ASSERT_TRUE(Aberta());
  const double ajustada = Escala();
  Botao(QTexto(texto::Ampliar))->click();
  EXPECT_NEAR(ajustada * 1.25, Escala(), 1e-9);
  Botao(QTexto(texto::Reduzir))->click();
  EXPECT_NEAR(ajustada, Escala(), 1e-9);

  // Four notches of the wheel in, then the picture dragged with the mouse.
  const QPoint meio = vista->viewport()->rect().center();
  for (int vez = 0; vez < 4; ++vez) {
    QWheelEvent roda(meio, vista->viewport()->mapToGlobal(meio), {}, {0, 120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vista->viewport(), &roda);
  }
  EXPECT_NEAR(ajustada * std::pow(1.0015, 480), Escala(), 1e-6 * ajustada);
  const int antes = vista->horizontalScrollBar()->value();
  QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, meio);
  QMouseEvent move(QEvent::MouseMove, meio - QPoint(80, 0),
                   vista->viewport()->mapToGlobal(meio - QPoint(80, 0)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vista->viewport(), &move);
  QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, meio - QPoint(80, 0));
  EXPECT_EQ(antes + 80, vista->horizontalScrollBar()->value());

  // New results of the same network keep the zoom; another picture is fitted.
  const double ampliada = Escala();
  janela.MostraEsquema(Calculado(Lei::Universal));
  EXPECT_EQ(ampliada, Escala());
  janela.MostraEsquema(EsquemaSvg(MontaEsquema(teste::Circuito(12), false, ",")));
  ExpectAjustada();

  Botao(QTexto(texto::Ampliar))->click();
  Botao(QTexto(texto::AjustarJanela))->click();
  ExpectAjustada();

  Botao(QTexto(texto::Fechar))->click();
  EXPECT_FALSE(janela.isVisible());
}

} // namespace
} // namespace korva
