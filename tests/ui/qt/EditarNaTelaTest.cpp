// The menu "Editar" on screen: its shortcuts from the grids and the text
// boxes, the block selected with the mouse while "Preencher ao selecionar"
// is off, and the option kept in the user's settings (of this test process
// alone, see main.cpp).
#include "tests/ui/qt/FormNaTela.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTimer>

namespace korva {
namespace {

// The tests act on the main form's real window with keys, mouse drags and menu items, then compare
// the grid control, the table that shows it, the clipboard and the undo history. SetUp types a
// pipe count of 4 and gives each data cell a text made of its own row and column, so a changed
// cell shows where its text came from. The helpers take grid coordinates, which start at 1 for
// data, while direct calls to the table's items start at 0. The saved option outlives each test's
// form, so a test that turns it off has to turn it on again.
class EditarNaTelaTest : public teste::FormNaTela {
protected:
  void SetUp() override {
    ASSERT_NE(nullptr, principal);
    // Qt matches window shortcuts only in the active window, so the Ctrl and Alt keys sent later
    // depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    // The count is typed, so it becomes a step of the undo history. The cells set directly below
    // do not: the last test gets from the field's typing to this count with a single further
    // Ctrl+Z.
    Digita(form.controles.ntretexto, QStringLiteral("4"));
    for (int linha = 1; linha <= 4; ++linha)
      for (int coluna = 1; coluna <= 7; ++coluna)
        grade.defineCelula(linha, coluna, QStringLiteral("%1.%2").arg(linha).arg(coluna));
  }

  // Searches the menus in order and returns the first item whose caption matches without its
  // access key. ADD_FAILURE does not stop the test, so a caller must check for null before using
  // the result.
  QAction* Item(const QString& legenda) {
    for (QAction* menu : principal->menuBar()->actions())
      for (QAction* item : menu->menu()->actions())
        if (teste::SemAcesso(item->text()) == legenda)
          return item;
    ADD_FAILURE() << "sem o item " << legenda.toStdString();
    return nullptr;
  }
  // Mouse events go to the viewport, where the cells are drawn, while key events go to the table
  // itself.
  QWidget* Vista() const { return Tabela(grade)->viewport(); }
  // Jumps to the last cell in one move, so the cells between get no event of their own.
  void Arrasta(int linha, int coluna, int ateLinha, int ateColuna) {
    QTest::mousePress(Vista(), Qt::LeftButton, {}, Centro(grade, linha, coluna));
    QTest::mouseMove(Vista(), Centro(grade, ateLinha, ateColuna));
    QTest::mouseRelease(Vista(), Qt::LeftButton, {}, Centro(grade, ateLinha, ateColuna));
  }

  Grade& grade = form.controles.trechoplan;
};

TEST_F(EditarNaTelaTest, SemPreencherOBlocoSoESelecionadoECopiado) {
  QAction* preencher = Item(QStringLiteral("Preencher ao selecionar"));
  ASSERT_NE(nullptr, preencher);
  EXPECT_TRUE(preencher->isChecked());
  preencher->trigger();
  EXPECT_FALSE(preencher->isChecked());
  EXPECT_FALSE(form.controles.PREENCHER.marcado());
  // The default passed is the opposite of the expected value, so a missing entry fails too. A new
  // ServicosQt is asked, not the form's own.
  EXPECT_FALSE(ServicosQt().Preferencia(QStringLiteral("PreencherAoSelecionar"), true))
      << "kept for the next run";

  // The empty text sends no keys, so this only clicks.
  DigitaCelula(grade, 1, 2, QString()); // the first click on the grid
  Arrasta(1, 2, 3, 4);
  // A Bloco lists first row, last row, first column, last column: a drag from (1, 2) to (3, 4)
  // gives {1, 3, 2, 4}.
  EXPECT_EQ((Grade::Bloco{1, 3, 2, 4}), grade.selecao());
  EXPECT_EQ(QStringLiteral("2.3"), grade.celula(2, 3)) << "nothing filled";
  QWidget* tabela = Tabela(grade);
  QTest::keyClick(tabela, Qt::Key_C, Qt::ControlModifier);
  // Tabs part the cells and each row ends in a newline, the last one included.
  EXPECT_EQ(QStringLiteral("1.2\t1.3\t1.4\n2.2\t2.3\t2.4\n3.2\t3.3\t3.4\n"),
            QGuiApplication::clipboard()->text());

  // Ctrl+Enter fills from the anchor; Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z.
  QTest::keyClick(tabela, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("1.2"), grade.celula(3, 4));
  // item(2, 3) counts from zero and is grid cell (3, 4). Both sides are checked because the table
  // has to follow the grid.
  EXPECT_EQ(QStringLiteral("1.2"), Tabela(grade)->item(2, 3)->text());
  QTest::keyClick(tabela, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("3.4"), grade.celula(3, 4));
  EXPECT_EQ(QStringLiteral("3.4"), Tabela(grade)->item(2, 3)->text());
  QTest::keyClick(tabela, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("1.2"), grade.celula(3, 4));
  // Undoes once more so that Ctrl+Shift+Z has a step to redo. The block is left filled with "1.2"
  // for the Del check.
  QTest::keyClick(tabela, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(tabela, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QStringLiteral("1.2"), grade.celula(3, 4));

  // Del clears the selected cells, and Ctrl+Z brings them back.
  QTest::keyClick(tabela, Qt::Key_Delete);
  EXPECT_EQ(QString(), grade.celula(2, 3));
  // Column 5 lies just outside the block, which ends at column 4.
  EXPECT_EQ(QStringLiteral("2.5"), grade.celula(2, 5));
  QTest::keyClick(tabela, Qt::Key_Z, Qt::ControlModifier);
  // Only the deletion is undone, so the cell returns to the filled "1.2" and not to its first
  // text, "2.3".
  EXPECT_EQ(QStringLiteral("1.2"), grade.celula(2, 3));
  // Turns the option on again in the settings as well, since the next test expects to start with
  // it on.
  preencher->trigger();
  EXPECT_TRUE(ServicosQt().Preferencia(QStringLiteral("PreencherAoSelecionar"), false));
}

TEST_F(EditarNaTelaTest, ComPreencherUmCtrlZDevolveOBlocoArrastado) {
  ASSERT_TRUE(form.controles.PREENCHER.marcado());
  DigitaCelula(grade, 1, 2, QString());
  QTest::mousePress(Vista(), Qt::LeftButton, {}, Centro(grade, 1, 2));
  // Several moves make the block grow in stages, from (1, 3) to (4, 5). One Ctrl+Z must still take
  // back the whole drag.
  for (auto [linha, coluna] : {std::pair(1, 3), std::pair(2, 3), std::pair(3, 4), std::pair(4, 5)})
    QTest::mouseMove(Vista(), Centro(grade, linha, coluna));
  QTest::mouseRelease(Vista(), Qt::LeftButton, {}, Centro(grade, 4, 5));
  EXPECT_EQ(QStringLiteral("1.2"), grade.celula(4, 5));
  QTest::keyClick(Tabela(grade), Qt::Key_Z, Qt::ControlModifier);
  // All 28 cells are compared, so a leftover fill inside the block or a stray change outside it
  // would show.
  for (int linha = 1; linha <= 4; ++linha)
    for (int coluna = 1; coluna <= 7; ++coluna)
      EXPECT_EQ(QStringLiteral("%1.%2").arg(linha).arg(coluna), grade.celula(linha, coluna))
          << linha << "," << coluna;
  EXPECT_EQ(QStringLiteral("4.5"), Tabela(grade)->item(3, 4)->text());
}

TEST_F(EditarNaTelaTest, NaCaixaDelApagaUmCaractereECtrlZDesfazOCampo) {
  Caixa& caixa = form.controles.ihtexto;
  auto* edicao = qobject_cast<QLineEdit*>(Widget(caixa));
  ASSERT_NE(nullptr, edicao);
  edicao->setFocus();
  QTest::keyClicks(edicao, QStringLiteral("120"));
  QTest::keyClick(edicao, Qt::Key_Home);
  QTest::keyClick(edicao, Qt::Key_Delete);
  EXPECT_EQ(QStringLiteral("20"), caixa.texto()) << "the box's own Del";
  // Del pressed in a text box must not clear cells as it does from the grid.
  EXPECT_EQ(QStringLiteral("4.7"), grade.celula(4, 7));

  // Ctrl+Z is the window's: the field's typing goes in one step, the count
  // typed before in another.
  QTest::keyClick(edicao, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(QString(), caixa.texto());
  EXPECT_EQ(QString(), edicao->text());
  QTest::keyClick(edicao, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(QString(), form.controles.ntretexto.texto());
  // Without a pipe count the grid is disabled. The key went to this box, yet it undid the typing
  // in another one.
  EXPECT_FALSE(Tabela(grade)->isEnabled());
  QTest::keyClick(edicao, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("4"), form.controles.ntretexto.texto());
  EXPECT_EQ(4, Tabela(grade)->rowCount());
  QTest::keyClick(edicao, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(edicao, Qt::Key_Z, Qt::ControlModifier); // nothing left: not the box's own undo
  EXPECT_EQ(QString(), form.controles.ntretexto.texto());
  EXPECT_EQ(QString(), caixa.texto());
  // Redoes the count only, which leaves the field's step for the menu letter below.
  QTest::keyClick(edicao, Qt::Key_Y, Qt::ControlModifier);

  // Alt+E opens "Editar"; the menu's letters choose its items.
  QTest::keyClick(principal, Qt::Key_E, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(QStringLiteral("Editar"), teste::SemAcesso(menu->title()));
  // R picks the item that redoes the remaining step: the field gets "20" back, the text after its
  // Del, not the "120" first typed.
  QTest::keyClick(menu, Qt::Key_R);
  EXPECT_EQ(QStringLiteral("20"), caixa.texto());
}

// Every paste into a box takes the first line without control characters,
// as Editar > Colar does: the box's keys and its own menu.
TEST_F(EditarNaTelaTest, NaCaixaTodaColagemTomaSoAPrimeiraLinha) {
  Caixa& caixa = form.controles.totexto;
  auto* edicao = qobject_cast<QLineEdit*>(Widget(caixa));
  ASSERT_NE(nullptr, edicao);
  edicao->setFocus();
  QGuiApplication::clipboard()->setText(QStringLiteral("1\n4\n")); // two cells of a loop grid

  QTest::keyClick(edicao, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edicao, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("1"), caixa.texto());
  EXPECT_EQ(QStringLiteral("1"), edicao->text());
  QTest::keyClicks(edicao, QStringLiteral("2"));
  QTest::keyClick(edicao, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(QStringLiteral("121"), caixa.texto()) << "at the cursor";

  edicao->selectAll();
  // The box's own item, by Qt's own caption; the menu closed whatever is found.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      ADD_FAILURE() << "no context menu";
      return;
    }
    for (QAction* acao : menu->actions())
      if (acao->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
        acao->trigger();
    menu->close();
  });
  QContextMenuEvent menu(QContextMenuEvent::Mouse, edicao->rect().center(),
                         edicao->mapToGlobal(edicao->rect().center()));
  QApplication::sendEvent(edicao, &menu);
  EXPECT_EQ(QStringLiteral("1"), caixa.texto()) << "the box's context menu";
}

} // namespace
} // namespace korva
