// The record's window on an offscreen screen, opened from the real menu
// after a calculation: its table, its plot drawn, the correction switched
// from its own menu.
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/qt/FormNaTela.h"
#include "ui/qt/GraficoQt.h"

#include <QImage>
#include <QLabel>

namespace korva {
namespace {

// How many pixels of the image are within a few units of `cor`.
int PixelsDaCor(const QImage& imagem, const QColor& cor) {
  int n = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) {
      const QColor pixel = imagem.pixelColor(x, y);
      n += std::abs(pixel.red() - cor.red()) + std::abs(pixel.green() - cor.green()) +
               std::abs(pixel.blue() - cor.blue()) <
           24;
    }
  return n;
}

void EscolheEm(QMainWindow& janela, const QString& menu, const QString& item) {
  for (QAction* acao : janela.menuBar()->actions())
    if (teste::SemAcesso(acao->text()) == menu)
      for (QAction* subitem : acao->menu()->actions())
        if (teste::SemAcesso(subitem->text()) == item) {
          subitem->trigger();
          return;
        }
  ADD_FAILURE() << "sem o item " << item.toStdString();
}

class MemoriaNaTelaTest : public teste::FormNaTela {};

TEST_F(MemoriaNaTelaTest, AbreComATabelaEOGrafico) {
  teste::DigitaDuasMalhas(form.controles);
  Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  Escolhe(QStringLiteral("Ferramentas"), QStringLiteral("Memória de cálculo"));
  ASSERT_NE(nullptr, form.ferramentas.memoria());
  JanelaQt* janela = teste::JanelaIntitulada(QStringLiteral("Memória de cálculo"));
  ASSERT_NE(nullptr, janela);
  EXPECT_TRUE(janela->isVisible());

  const ControlesMemoria& m = form.ferramentas.memoria()->controles;
  auto* tabela = qobject_cast<QTableWidget*>(janela->widgetDe(m.memoriaplan));
  ASSERT_NE(nullptr, tabela);
  EXPECT_EQ(m.memoriaplan.linhas() - 1, tabela->rowCount());
  EXPECT_EQ(QStringLiteral("trecho"),
            tabela->horizontalHeaderItem(ControlesMemoria::Trecho - 1)->text());
  const int ultima = tabela->rowCount() - 1;
  EXPECT_TRUE(tabela->item(ultima, ControlesMemoria::Hf - 1)->font().bold())
      << "the last iteration";
  EXPECT_FALSE(tabela->item(0, ControlesMemoria::Hf - 1)->font().bold());
  QTableWidgetItem* comum = tabela->item(1, ControlesMemoria::Trecho - 1); // pipe 4 in loop 1
  ASSERT_NE(nullptr, comum);
  EXPECT_EQ(QStringLiteral("4*"), comum->text());
  EXPECT_EQ(QStringLiteral("trecho comum a dois anéis"), comum->toolTip());

  auto* grafico = qobject_cast<GraficoQt*>(janela->widgetDe(m.convergencia));
  ASSERT_NE(nullptr, grafico);
  EXPECT_GT(grafico->width(), 300);
  const QImage desenho = grafico->grab().toImage();
  EXPECT_GT(PixelsDaCor(desenho, QColor(0x1f, 0x5f, 0xbf)), 50) << "max |ΔQ| drawn";
  EXPECT_GT(PixelsDaCor(desenho, QColor(0xc0, 0x39, 0x2b)), 50) << "max |Σhf| and TPC drawn";

  EscolheEm(*janela, QStringLiteral("Correção"), QStringLiteral("simultânea (a dos livros)"));
  auto* aviso = qobject_cast<QLabel*>(janela->widgetDe(m.avisoLabel));
  ASSERT_NE(nullptr, aviso);
  EXPECT_TRUE(aviso->text().contains(QStringLiteral("não são os resultados do programa")));
  EXPECT_EQ(Correcao::Simultanea, form.ferramentas.memoria()->memoria().correcao);
}

} // namespace
} // namespace korva
