// A grid on screen: it shows the grid's cells, shape, cursor and block at
// once, and real mouse and key input reaches the grid only as its events.
#include "controles/ControlesKORVA.h"
#include "esquema/DesenhoSvg.h"
#include "tests/ui/qt/JanelaDeTeste.h"
#include "ui/qt/GradeQt.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korva {
namespace {

using Bloco = Grade::Bloco;

class GradeQtTest : public ::testing::Test {
protected:
  // The pipes grid as the form leaves it for five pipes.
  void SetUp() override {
    g.defineHabilitado(true);
    g.defineLinhas(6);
    for (int coluna = 0; coluna < 8; ++coluna) {
      g.defineLarguraColuna(coluna, 660);
      g.defineCelula(0, coluna, QStringLiteral("T%1").arg(coluna));
    }
    for (int linha = 1; linha < 6; ++linha) {
      g.defineCelula(linha, 0, QString::number(linha));
      for (int coluna = 1; coluna < 8; ++coluna)
        g.defineCelula(linha, coluna, QStringLiteral("%1.%2").arg(linha).arg(coluna));
    }
    ASSERT_TRUE(t.Mostra());
    grade = t.widget<GradeQt>(g);
    ASSERT_NE(nullptr, grade);
    grade->setFocus();
  }

  QString Texto(int linha, int coluna) const {
    const QTableWidgetItem* item = grade->item(linha - 1, coluna - 1);
    return item != nullptr ? item->text() : QStringLiteral("<nenhum>");
  }
  QPoint Centro(int linha, int coluna) const {
    return grade->visualRect(grade->model()->index(linha - 1, coluna - 1)).center();
  }
  QWidget* Vista() const { return grade->viewport(); }
  // The view's current cell and selected block, in grid coordinates.
  std::pair<QPoint, Bloco> Cursor() const {
    const QModelIndex atual = grade->currentIndex();
    const QList<QTableWidgetSelectionRange> blocos = grade->selectedRanges();
    if (blocos.size() != 1)
      return {QPoint(atual.row() + 1, atual.column() + 1), Bloco{-1, -1, -1, -1}};
    const QTableWidgetSelectionRange& b = blocos.front();
    return {QPoint(atual.row() + 1, atual.column() + 1),
            Bloco{b.topRow() + 1, b.bottomRow() + 1, b.leftColumn() + 1, b.rightColumn() + 1}};
  }

  teste::JanelaDeTeste<ControlesKORVA> t;
  Grade& g = t.controles->trechoplan;
  GradeQt* grade = nullptr;
  QSignalSpy selecao{&g, &Grade::selecaoMudou};
  QSignalSpy clique{&g, &Grade::clique};
  QSignalSpy teclas{&g, &Grade::teclaDigitada};
};

TEST_F(GradeQtTest, CabecalhosCelulasELargurasSeguemAGrade) {
  EXPECT_EQ(5, grade->rowCount());
  EXPECT_EQ(7, grade->columnCount());
  EXPECT_EQ(QStringLiteral("T3"), grade->horizontalHeaderItem(2)->text());
  EXPECT_EQ(QStringLiteral("4"), grade->verticalHeaderItem(3)->text());
  EXPECT_EQ(QStringLiteral("2.3"), Texto(2, 3));
  EXPECT_EQ(44, grade->columnWidth(0)); // 660 twips
  EXPECT_EQ(44, grade->verticalHeader()->width());
  EXPECT_EQ(GradeQt::AlturaLinha, grade->rowHeight(4));
  EXPECT_EQ(GradeQt::AlturaLinha, grade->horizontalHeader()->height());

  g.defineCelula(2, 3, QStringLiteral("120,5"));
  g.defineCelula(0, 7, QStringLiteral("E(mm)"));
  g.defineCelula(5, 0, QStringLiteral("V"));
  g.defineLarguraColuna(0, 1200);
  g.defineLarguraColuna(3, 1500);
  EXPECT_EQ(QStringLiteral("120,5"), Texto(2, 3));
  EXPECT_EQ(QStringLiteral("E(mm)"), grade->horizontalHeaderItem(6)->text());
  EXPECT_EQ(QStringLiteral("V"), grade->verticalHeaderItem(4)->text());
  EXPECT_EQ(80, grade->verticalHeader()->width());
  EXPECT_EQ(100, grade->columnWidth(2));

  // Fewer rows and columns hide cells; growing back shows what they held.
  g.defineLinhas(3);
  g.defineColunas(3);
  EXPECT_EQ(2, grade->rowCount());
  EXPECT_EQ(2, grade->columnCount());
  g.defineCelula(5, 7, QStringLiteral("oculta"));
  g.defineLinhas(7);
  g.defineColunas(8);
  EXPECT_EQ(6, grade->rowCount());
  EXPECT_EQ(QStringLiteral("oculta"), Texto(5, 7));
  EXPECT_EQ(QStringLiteral("E(mm)"), grade->horizontalHeaderItem(6)->text());
  // A row never filled shows empty headings and cells, not Qt's row numbers.
  EXPECT_EQ(QString(), grade->verticalHeaderItem(5)->text());
  EXPECT_EQ(QString(), Texto(6, 1));

  EXPECT_EQ(0, selecao.size());
  EXPECT_EQ(0, clique.size());
  EXPECT_EQ(0, teclas.size());
}

TEST_F(GradeQtTest, CantoMostraACelulaZeroZero) {
  auto* canto = grade->findChild<QAbstractButton*>();
  ASSERT_NE(nullptr, canto);
  const QImage comTexto = canto->grab().toImage();
  g.defineCelula(0, 0, QString());
  const QImage vazio = canto->grab().toImage();
  EXPECT_NE(comTexto, vazio);
  g.defineCelula(0, 0, QStringLiteral("T0"));
  EXPECT_EQ(comTexto, canto->grab().toImage());
}

TEST_F(GradeQtTest, CelulaAtualEBlocoDaGradeAparecem) {
  g.defineCelulaAtual(3, 4);
  EXPECT_EQ(std::make_pair(QPoint(3, 4), Bloco{3, 3, 4, 4}), Cursor());
  g.seleciona(4, 5);
  g.estende(2, 2);
  EXPECT_EQ(std::make_pair(QPoint(4, 5), Bloco{2, 4, 2, 5}), Cursor());
  // Rows going away pull the cursor in; the view follows the grid.
  g.defineLinhas(3);
  EXPECT_EQ(std::make_pair(QPoint(g.linha(), g.coluna()), g.selecao()), Cursor());
  EXPECT_EQ(2, g.linha());
  g.defineLinhas(1);
  EXPECT_FALSE(grade->currentIndex().isValid());
  EXPECT_TRUE(grade->selectedRanges().isEmpty());
  g.defineLinhas(4);
  EXPECT_EQ(std::make_pair(QPoint(1, g.coluna()), g.selecao()), Cursor());
}

TEST_F(GradeQtTest, TeclasViramOsCodigosDaGrade) {
  const struct Caso {
    Qt::Key tecla;
    QString texto; // as the platform reports it
    Qt::KeyboardModifiers mods;
    QList<int> codigos;
  } casos[] = {
      {Qt::Key_1, QStringLiteral("1"), Qt::NoModifier, {'1'}},
      {Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier, {'A'}},
      {Qt::Key_Ccedilla, QStringLiteral("ç"), Qt::NoModifier, {0xE7}},
      {Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier, {0x20AC}},
      {Qt::Key_unknown, QStringLiteral("\U0001D11E"), Qt::NoModifier, {0xD834, 0xDD1E}},
      {Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, {32}},
      {Qt::Key_Comma, QStringLiteral(","), Qt::KeypadModifier, {','}},
      {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, {8}},
      // Only Backspace acts as a control key; a key with Ctrl or Alt types nothing.
      {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, {}},
      {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier, {}},
      {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, {}},
      {Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier, {}},
      {Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier, {}},
      {Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier, {}},
      {Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier, {}},
      {Qt::Key_1, QStringLiteral("1"), Qt::ControlModifier, {}},
      {Qt::Key_X, QStringLiteral("x"), Qt::AltModifier, {}},
      {Qt::Key_E, QStringLiteral("€"), Qt::ControlModifier | Qt::AltModifier, {0x20AC}},
      {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, {}},
      {Qt::Key_F2, QString(), Qt::NoModifier, {}},
      {Qt::Key_Shift, QString(), Qt::ShiftModifier, {}},
      {Qt::Key_Control, QString(), Qt::ControlModifier, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(qPrintable(QKeySequence(caso.tecla | caso.mods).toString() + u' ' +
                            QString::number(caso.texto.isEmpty() ? 0 : caso.texto[0].unicode())));
    teclas.clear();
    QTest::sendKeyEvent(QTest::Click, grade, caso.tecla, caso.texto, caso.mods);
    QList<int> codigos;
    for (const QList<QVariant>& sinal : std::as_const(teclas))
      codigos.append(sinal[0].toInt());
    EXPECT_EQ(caso.codigos, codigos);
  }

  // The keys as the test library makes them up, text and all.
  teclas.clear();
  QTest::keyClick(grade, '1');
  for (Qt::Key tecla : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape})
    QTest::keyClick(grade, tecla);
  ASSERT_EQ(2, teclas.size());
  EXPECT_EQ((QList<int>{'1', 8}), (QList<int>{teclas[0][0].toInt(), teclas[1][0].toInt()}));

  // A dead key or an input method delivers the composed character.
  teclas.clear();
  QInputMethodEvent composto;
  composto.setCommitString(QStringLiteral("á"));
  QApplication::sendEvent(grade, &composto);
  ASSERT_EQ(1, teclas.size());
  EXPECT_EQ(0xE1, teclas[0][0].toInt());

  // Typing is the form's business: the grid itself changes nothing.
  EXPECT_EQ(QStringLiteral("1.1"), Texto(1, 1));
  EXPECT_EQ(std::make_pair(QPoint(1, 1), Bloco{1, 1, 1, 1}), Cursor());
  EXPECT_EQ(0, selecao.size());

  teclas.clear();
  QTest::keyClick(grade, Qt::Key_Tab);
  EXPECT_EQ(0, teclas.size());
  EXPECT_NE(grade, QApplication::focusWidget());
}

TEST_F(GradeQtTest, TeclasDeCursorMovemACelulaOuEstendemOBloco) {
  using Teclas = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
  const Qt::KeyboardModifiers nada = Qt::NoModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const struct Caso {
    const char* nome;
    Teclas teclas; // from (2, 2)
    QPoint atual;
    Bloco bloco;
  } casos[] = {
      {"baixo", {{Qt::Key_Down, nada}}, {3, 2}, {3, 3, 2, 2}},
      {"direita", {{Qt::Key_Right, nada}}, {2, 3}, {2, 2, 3, 3}},
      {"cima na borda", {{Qt::Key_Up, nada}, {Qt::Key_Up, nada}}, {1, 2}, {1, 1, 2, 2}},
      {"esquerda na borda", {{Qt::Key_Left, nada}, {Qt::Key_Left, nada}}, {2, 1}, {2, 2, 1, 1}},
      {"home", {{Qt::Key_Home, nada}}, {2, 1}, {2, 2, 1, 1}},
      {"end", {{Qt::Key_End, nada}}, {2, 7}, {2, 2, 7, 7}},
      {"ctrl+end", {{Qt::Key_End, Qt::ControlModifier}}, {5, 7}, {5, 5, 7, 7}},
      {"ctrl+home", {{Qt::Key_Home, Qt::ControlModifier}}, {1, 1}, {1, 1, 1, 1}},
      {"page down no fim", {{Qt::Key_PageDown, nada}}, {5, 2}, {5, 5, 2, 2}},
      {"shift+baixo duas", {{Qt::Key_Down, shift}, {Qt::Key_Down, shift}}, {2, 2}, {2, 4, 2, 2}},
      {"shift para cima e esquerda", {{Qt::Key_Up, shift}, {Qt::Key_Left, shift}}, {2, 2},
       {1, 2, 1, 2}},
      {"shift volta ao atual", {{Qt::Key_Right, shift}, {Qt::Key_Left, shift}}, {2, 2},
       {2, 2, 2, 2}},
      {"shift+end", {{Qt::Key_Down, shift}, {Qt::Key_End, shift}}, {2, 2}, {2, 3, 2, 7}},
      {"seta depois de shift", {{Qt::Key_Down, shift}, {Qt::Key_Right, nada}}, {2, 3},
       {2, 2, 3, 3}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    g.defineCelulaAtual(2, 2);
    for (auto [tecla, mods] : caso.teclas)
      QTest::keyClick(grade, tecla, mods);
    EXPECT_EQ(caso.atual, QPoint(g.linha(), g.coluna()));
    EXPECT_EQ(caso.bloco, g.selecao());
    EXPECT_EQ(std::make_pair(caso.atual, caso.bloco), Cursor());
  }
  EXPECT_EQ(0, teclas.size());
}

TEST_F(GradeQtTest, CelulaAtualFicaAVista) {
  g.defineLinhas(41);
  const QRect vista = Vista()->rect();
  QTest::keyClick(grade, Qt::Key_PageDown);
  EXPECT_GT(g.linha(), 2); // a page, not a row
  EXPECT_TRUE(vista.contains(grade->visualRect(grade->currentIndex())));
  QTest::keyClick(grade, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(40, g.linha());
  EXPECT_TRUE(vista.contains(grade->visualRect(grade->currentIndex())));
  QTest::keyClick(grade, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_TRUE(vista.contains(grade->visualRect(grade->currentIndex())));
  // Extending the block keeps its moving end in view.
  QTest::keyClick(grade, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ((Bloco{1, 40, 1, 7}), g.selecao());
  EXPECT_TRUE(vista.contains(grade->visualRect(grade->model()->index(39, 6))));
}

TEST_F(GradeQtTest, ArrastarSelecionaOBlocoComAncoraNaCelulaPressionada) {
  QTest::mousePress(Vista(), Qt::LeftButton, {}, Centro(2, 2));
  EXPECT_EQ(QPoint(2, 2), QPoint(g.linha(), g.coluna()));
  QTest::mouseMove(Vista(), Centro(3, 4));
  QTest::mouseMove(Vista(), Centro(4, 5));
  EXPECT_EQ((Bloco{2, 4, 2, 5}), g.selecao());
  EXPECT_EQ(QPoint(2, 2), QPoint(g.linha(), g.coluna()));
  EXPECT_EQ(std::make_pair(QPoint(2, 2), Bloco{2, 4, 2, 5}), Cursor());
  EXPECT_GE(selecao.size(), 2);
  EXPECT_EQ(0, clique.size());
  QTest::mouseRelease(Vista(), Qt::LeftButton, {}, Centro(4, 5));
  EXPECT_EQ(1, clique.size());
  EXPECT_EQ((Bloco{2, 4, 2, 5}), g.selecao());

  // Backwards from another cell, then past the last row and column.
  QTest::mousePress(Vista(), Qt::LeftButton, {}, Centro(3, 3));
  QTest::mouseMove(Vista(), Centro(1, 1));
  EXPECT_EQ((Bloco{1, 3, 1, 3}), g.selecao());
  EXPECT_EQ(QPoint(3, 3), QPoint(g.linha(), g.coluna()));
  QTest::mouseMove(Vista(), QPoint(Vista()->width() + 40, Vista()->height() + 40));
  EXPECT_EQ((Bloco{3, 5, 3, 7}), g.selecao());
  QTest::mouseRelease(Vista(), Qt::LeftButton, {}, Centro(5, 7));
  EXPECT_EQ(2, clique.size());

  // Moving without the button selects nothing.
  selecao.clear();
  QTest::mouseMove(Vista(), Centro(1, 1));
  EXPECT_EQ(0, selecao.size());
  EXPECT_EQ(0, teclas.size());
}

TEST_F(GradeQtTest, CabecalhosNaoSelecionamMasAlarganColunas) {
  QHeaderView* colunas = grade->horizontalHeader();
  QHeaderView* linhas = grade->verticalHeader();
  QTest::mouseClick(colunas->viewport(), Qt::LeftButton, {},
                    QPoint(colunas->sectionViewportPosition(2) + 20, colunas->height() / 2));
  QTest::mouseClick(linhas->viewport(), Qt::LeftButton, {},
                    QPoint(linhas->width() / 2, linhas->sectionViewportPosition(3) + 8));
  EXPECT_EQ(std::make_pair(QPoint(1, 1), Bloco{1, 1, 1, 1}), Cursor());
  EXPECT_EQ(0, selecao.size());

  // A drag on the border between two columns widens the first; the grid
  // keeps the width, so a change of shape does not take it back.
  const QPoint borda(colunas->sectionViewportPosition(1) - 1, colunas->height() / 2);
  QTest::mousePress(colunas->viewport(), Qt::LeftButton, {}, borda);
  QTest::mouseMove(colunas->viewport(), borda + QPoint(30, 0));
  QTest::mouseRelease(colunas->viewport(), Qt::LeftButton, {}, borda + QPoint(30, 0));
  EXPECT_EQ(74, grade->columnWidth(0));
  EXPECT_EQ(74 * 15, g.larguraColuna(1));
  g.defineLinhas(8);
  EXPECT_EQ(74, grade->columnWidth(0));
  EXPECT_EQ(660, g.larguraColuna(2)) << "the others as laid out";
  EXPECT_EQ(0, selecao.size());

  // A double click on the edge fits the column to its longest text.
  g.defineCelula(2, 3, QStringLiteral("54.675123456"));
  EXPECT_EQ(QStringLiteral("54.675123456"), grade->item(1, 2)->toolTip()) << "it does not fit";
  const QPoint borda3(colunas->sectionViewportPosition(3) - 1, colunas->height() / 2);
  QTest::mouseDClick(colunas->viewport(), Qt::LeftButton, {}, borda3);
  EXPECT_GE(grade->columnWidth(2), grade->fontMetrics().horizontalAdvance(QStringLiteral("54.675123456")));
  EXPECT_EQ(grade->columnWidth(2) * 15, g.larguraColuna(3));
  EXPECT_EQ(QString(), grade->item(1, 2)->toolTip()) << "it fits now";
}

TEST_F(GradeQtTest, SoOBotaoEsquerdoDeUmaGradeHabilitadaConta) {
  QTest::mouseClick(Vista(), Qt::RightButton, {}, Centro(3, 3));
  EXPECT_EQ(QPoint(1, 1), QPoint(g.linha(), g.coluna()));
  EXPECT_EQ(0, clique.size());

  g.defineHabilitado(false);
  QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(3, 3));
  QTest::keyClick(grade, Qt::Key_1);
  EXPECT_EQ(QPoint(1, 1), QPoint(g.linha(), g.coluna()));
  EXPECT_EQ(0, clique.size());
  EXPECT_EQ(0, selecao.size());
  EXPECT_EQ(0, teclas.size());

  g.defineHabilitado(true);
  QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(3, 3));
  EXPECT_EQ(QPoint(3, 3), QPoint(g.linha(), g.coluna()));
  EXPECT_EQ(1, clique.size());
  EXPECT_EQ(1, selecao.size());
}

TEST_F(GradeQtTest, TextoQueNaoCabeTerminaEmReticenciasEViraDica) {
  EXPECT_EQ(Qt::ElideRight, grade->textElideMode()) << "a number is never cut into another";
  g.defineCelula(2, 3, QStringLiteral("-118820.88"));
  const QTableWidgetItem* longo = grade->item(1, 2);
  EXPECT_EQ(QStringLiteral("-118820.88"), longo->toolTip());
  EXPECT_EQ(QString(), grade->item(0, 0)->toolTip()) << "\"1.1\" fits";
  g.defineLarguraColuna(3, 2000);
  EXPECT_EQ(QString(), longo->toolTip()) << "widened until it fits";
}

// A warning on a cell or on a row's own title: the warning colour and its
// tip, kept through a change of shape and gone when the warning is.
TEST_F(GradeQtTest, AlertaNaCelulaENoTituloDaLinha) {
  const QColor alerta{QLatin1StringView(CorAcimaVmax)};
  g.defineAlerta(2, 3, QStringLiteral("valor"));
  g.defineAlerta(4, 0, QStringLiteral("linha"));
  g.defineLinhas(7);
  const QTableWidgetItem* celula = grade->item(1, 2);
  const QTableWidgetItem* titulo = grade->verticalHeaderItem(3);
  EXPECT_EQ(QStringLiteral("valor"), celula->toolTip());
  EXPECT_EQ(alerta, celula->foreground().color());
  EXPECT_EQ(QStringLiteral("linha"), titulo->toolTip());
  EXPECT_EQ(alerta, titulo->foreground().color());
  EXPECT_EQ(QStringLiteral("4"), titulo->text());
  EXPECT_EQ(Qt::NoBrush, grade->verticalHeaderItem(2)->foreground().style());
  EXPECT_EQ(QString(), grade->verticalHeaderItem(2)->toolTip());

  g.defineAlerta(4, 0, QString());
  EXPECT_EQ(QString(), titulo->toolTip());
  EXPECT_EQ(Qt::NoBrush, titulo->foreground().style());
}

TEST_F(GradeQtTest, RolagemParaPorLinhasEColunasInteiras) {
  g.defineColunas(101);
  g.defineLinhas(61);
  QCoreApplication::processEvents(); // the view lays out its scroll bars later
  for (QScrollBar* barra : {grade->horizontalScrollBar(), grade->verticalScrollBar()}) {
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());
  }
  // The first column and row shown start right at the fixed ones.
  EXPECT_EQ(0, grade->columnViewportPosition(grade->columnAt(0)));
  EXPECT_EQ(0, grade->rowViewportPosition(grade->rowAt(0)));
  // And the last ones are whole in view.
  const QRect ultima = grade->visualRect(grade->model()->index(59, 99));
  EXPECT_TRUE(Vista()->rect().contains(ultima));
}

TEST_F(GradeQtTest, GradeComFocoSeDistingue) {
  QWidget* outro = t.widget(t.controles->ntretexto);
  outro->setFocus();
  QCoreApplication::processEvents();
  const QImage semFoco = Vista()->grab().toImage();
  grade->setFocus();
  QCoreApplication::processEvents();
  EXPECT_NE(semFoco, Vista()->grab().toImage());
}

} // namespace
} // namespace korva
