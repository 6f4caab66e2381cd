// The keyboard in the windows beyond the main and results windows, opened
// from the real menus: each button's own access key, and Escape closing the
// windows that show results.
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/qt/FormNaTela.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QKeySequence>
#include <QPointer>

#include <set>

namespace korva {
namespace {

QWidget* Visivel(const QString& titulo) {
  for (QWidget* janela : QApplication::topLevelWidgets())
    if (janela->isVisible() && janela->windowTitle() == titulo)
      return janela;
  return nullptr;
}

// Active, so that its keys reach it; the widget the keys go to.
QWidget* Ativa(QWidget& janela) {
  janela.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&janela)) << janela.windowTitle().toStdString();
  return janela.focusWidget() != nullptr ? janela.focusWidget() : &janela;
}

// Takes the events until the window is gone or hidden, or ten seconds have gone.
bool Fechada(const QPointer<QWidget>& janela) {
  const QDeadlineTimer prazo(10'000);
  const auto fechada = [&] { return janela.isNull() || !janela->isVisible(); };
  while (!fechada() && !prazo.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return fechada();
}

class TeclasNaTelaTest : public teste::FormNaTela {
protected:
  TeclasNaTelaTest() {
    teste::DigitaDuasMalhas(form.controles);
    Escolhe(QStringLiteral("Calcular"), QStringLiteral("Hazen Williams"));
  }
};

// Each window opened from its menu item: every button shown has an access
// key of its own in that window, and Alt with the last one's presses it.
TEST_F(TeclasNaTelaTest, CadaBotaoTemSuaTeclaDeAcesso) {
  const struct {
    const char* item;
    const char* titulo;
  } janelas[] = {{"Critérios de projeto...", "Critérios de projeto"},
                 {"Dimensionar diâmetros...", "Dimensionar diâmetros"},
                 {"Memória de cálculo", "Memória de cálculo"},
                 {"Esquema da rede", "Esquema da rede"},
                 {"Verificar rede", "Verificar rede"}};
  for (const auto& [item, titulo] : janelas) {
    SCOPED_TRACE(titulo);
    Escolhe(QStringLiteral("Ferramentas"), QString::fromUtf8(item));
    QPointer<QWidget> janela = Visivel(QString::fromUtf8(titulo));
    ASSERT_NE(nullptr, janela);
    std::set<QKeySequence> acessos;
    QAbstractButton* ultimo = nullptr;
    for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>()) {
      // A grid's corner button is part of the grid, not one of the window's.
      if (!botao->isVisible() || qobject_cast<QAbstractItemView*>(botao->parentWidget()) != nullptr)
        continue;
      const QKeySequence acesso = QKeySequence::mnemonic(botao->text());
      EXPECT_FALSE(acesso.isEmpty()) << teste::SemAcesso(botao->text()).toStdString();
      EXPECT_TRUE(acessos.insert(acesso).second)
          << acesso.toString().toStdString() << " twice, in " << botao->text().toStdString();
      ultimo = botao;
    }
    EXPECT_GE(acessos.size(), 1u);
    ASSERT_NE(nullptr, ultimo);
    // The last button is the one that closes each of these windows; an
    // access key presses its button once the press has been drawn.
    const Qt::Key letra = QKeySequence::mnemonic(ultimo->text())[0].key();
    QTest::keyClick(Ativa(*janela), letra, Qt::AltModifier);
    EXPECT_TRUE(Fechada(janela)) << "pressed by its access key";
  }
}

TEST_F(TeclasNaTelaTest, EscapeFechaAsJanelasDeResultados) {
  const struct {
    const char* item; // nothing: the results window, open after the calculation
    const char* titulo;
  } janelas[] = {{nullptr, "RESULTADOS(ARQUIVO1)"},
                 {"Esquema da rede", "Esquema da rede"},
                 {"Memória de cálculo", "Memória de cálculo"},
                 {"Verificar rede", "Verificar rede"}};
  for (const auto& [item, titulo] : janelas) {
    SCOPED_TRACE(titulo);
    if (item != nullptr)
      Escolhe(QStringLiteral("Ferramentas"), QString::fromUtf8(item));
    QPointer<QWidget> janela = Visivel(QString::fromUtf8(titulo));
    ASSERT_NE(nullptr, janela);
    QTest::keyClick(Ativa(*janela), Qt::Key_Escape);
    EXPECT_TRUE(Fechada(janela));
  }
  EXPECT_EQ(nullptr, form.resultados());
  EXPECT_EQ(nullptr, form.ferramentas.memoria());
  EXPECT_TRUE(principal->isVisible()) << "the main window stays";
}

} // namespace
} // namespace korva
