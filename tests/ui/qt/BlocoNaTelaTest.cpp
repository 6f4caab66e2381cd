// The block fill as a user makes it on screen: drags in small steps, Shift
// with the arrows and Shift+click, through the real window and the form.
#include "tests/ui/qt/FormNaTela.h"

#include <QClipboard>

#include <vector>

namespace korva {
namespace {

class BlocoNaTelaTest : public teste::FormNaTela {
protected:
  // Five pipes whose cells all hold distinct texts, the grid clicked once.
  void SetUp() override {
    ASSERT_NE(nullptr, principal);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    Digita(form.controles.ntretexto, QStringLiteral("5"));
    PoeTextos();
  }

  void PoeTextos() {
    for (int linha = 1; linha <= 5; ++linha)
      for (int coluna = 1; coluna <= 7; ++coluna)
        grade.defineCelula(linha, coluna, QStringLiteral("%1.%2").arg(linha).arg(coluna));
  }

  QWidget* Vista() const { return Tabela(grade)->viewport(); }
  void Pressiona(int linha, int coluna, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(Vista(), Qt::LeftButton, mods, Centro(grade, linha, coluna));
  }
  void Move(int linha, int coluna) { QTest::mouseMove(Vista(), Centro(grade, linha, coluna)); }
  void Solta(int linha, int coluna) {
    QTest::mouseRelease(Vista(), Qt::LeftButton, {}, Centro(grade, linha, coluna));
  }

  // Every cell holds `texto` inside the block and its own text outside it,
  // and the screen shows the block selected.
  void ConfereBloco(Grade::Bloco bloco, const QString& texto) {
    for (int linha = 1; linha <= 5; ++linha)
      for (int coluna = 1; coluna <= 7; ++coluna) {
        const bool dentro = linha >= bloco.linhaInicial && linha <= bloco.linhaFinal &&
                            coluna >= bloco.colunaInicial && coluna <= bloco.colunaFinal;
        EXPECT_EQ(dentro ? texto : QStringLiteral("%1.%2").arg(linha).arg(coluna),
                  grade.celula(linha, coluna))
            << linha << "," << coluna;
      }
    EXPECT_EQ(bloco, grade.selecao());
    const QList<QTableWidgetSelectionRange> blocos = Tabela(grade)->selectedRanges();
    ASSERT_EQ(1, blocos.size());
    EXPECT_EQ(bloco.linhaInicial, blocos[0].topRow() + 1);
    EXPECT_EQ(bloco.linhaFinal, blocos[0].bottomRow() + 1);
    EXPECT_EQ(bloco.colunaInicial, blocos[0].leftColumn() + 1);
    EXPECT_EQ(bloco.colunaFinal, blocos[0].rightColumn() + 1);
  }

  Grade& grade = form.controles.trechoplan;
};

TEST_F(BlocoNaTelaTest, ArrastoEmPassosEnchaOBlocoInteiro) {
  const struct Caso {
    const char* nome;
    std::vector<std::pair<int, int>> caminho; // after the press at (1, 3)
  } casos[] = {
      {"diagonal", {{2, 4}, {3, 5}}},
      {"em L", {{1, 4}, {1, 5}, {2, 5}, {3, 5}}},
      {"em L pelo outro lado", {{2, 3}, {3, 3}, {3, 4}, {3, 5}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PoeTextos();
    DigitaCelula(grade, 1, 3, QStringLiteral("\b\b\b300")); // also the first click
    Pressiona(1, 3);
    for (auto [linha, coluna] : caso.caminho)
      Move(linha, coluna);
    Solta(3, 5);
    ConfereBloco({1, 3, 3, 5}, QStringLiteral("300"));
  }
}

TEST_F(BlocoNaTelaTest, ShiftComSetasNosDoisSentidos) {
  DigitaCelula(grade, 5, 1, QStringLiteral("\b\b\b9"));
  QWidget* tabela = Tabela(grade);
  for (Qt::Key tecla : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up})
    QTest::keyClick(tabela, tecla, Qt::ShiftModifier);
  ConfereBloco({3, 5, 1, 3}, QStringLiteral("9"));

  // Back down one row: the block is rows 4–5 again; row 3 keeps its fill.
  QTest::keyClick(tabela, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ((Grade::Bloco{4, 5, 1, 3}), grade.selecao());
  EXPECT_EQ(QStringLiteral("9"), grade.celula(3, 2));
}

TEST_F(BlocoNaTelaTest, ShiftCliqueEstendeDaCelulaAtual) {
  DigitaCelula(grade, 2, 2, QStringLiteral("\b\b\b7"));
  QTest::mouseClick(Vista(), Qt::LeftButton, Qt::ShiftModifier, Centro(grade, 4, 6));
  ConfereBloco({2, 4, 2, 6}, QStringLiteral("7"));
}

TEST_F(BlocoNaTelaTest, CtrlCECtrlVComAAreaDeTransferenciaDoSistema) {
  QClipboard* area = QGuiApplication::clipboard();
  area->setText(QStringLiteral("1\t2\t100\n2\t3\t250\n"));
  DigitaCelula(grade, 2, 1, QString());
  QWidget* tabela = Tabela(grade);
  QTest::keyClick(tabela, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("1"), grade.celula(2, 1));
  EXPECT_EQ(QStringLiteral("250"), grade.celula(3, 3));
  EXPECT_EQ(QStringLiteral("250"), Tabela(grade)->item(2, 2)->text());

  // Shift+Right fills the block from its start, as ever; then it is copied.
  QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(grade, 3, 2));
  QTest::keyClick(tabela, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(tabela, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QStringLiteral("3\t3\n"), area->text());
  QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(grade, 5, 6));
  QTest::keyClick(tabela, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(QStringLiteral("3"), grade.celula(5, 6));
  EXPECT_EQ(QStringLiteral("3"), grade.celula(5, 7));
  EXPECT_EQ(QStringLiteral("5.5"), grade.celula(5, 5));
}

} // namespace
} // namespace korva
