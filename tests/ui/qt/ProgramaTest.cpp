// The program started with a project named on the command line, as the file
// manager starts it: the project opened as "Abrir..." opens it, or its
// refusal shown over an empty main window.
#include "tests/Arquivos.h"
#include "tests/ui/qt/FormNaTela.h"
#include "ui/Programa.h"

#include <QMessageBox>
#include <QTimer>

namespace korva {
namespace {

class ProgramaTest : public ::testing::Test {
protected:
  ~ProgramaTest() override {
    programa.form().Form_Unload();
  }

  EstadoPrograma estado;
  ServicosQt servicos;
  Programa programa{estado, servicos, [] {}};
};

TEST_F(ProgramaTest, ArquivoNaLinhaDeComandoAbreComoAbrir) {
  const QString projeto = teste::Fixture("triangulo-hazen-williams.KRV");
  programa.Inicia(projeto);
  JanelaQt* janela = teste::JanelaIntitulada(QStringLiteral("KORVA(") + projeto + u')');
  ASSERT_NE(nullptr, janela);
  EXPECT_TRUE(janela->isVisible());
  EXPECT_EQ(projeto, estado.ArquivoAtual);
  EXPECT_EQ(3, estado.rede.dados.NRS.numero());
  EXPECT_EQ(QStringLiteral(" 100"), programa.form().controles.trechoplan.celula(1, 3));
}

TEST_F(ProgramaTest, ArquivoRecusadoMostraOMotivoSobreAJanelaVazia) {
  const QString projeto = teste::Fixture("truncado.KRV");
  QString texto;
  bool principalVisivel = false;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texto = caixa->text();
      const JanelaQt* principal = teste::JanelaIntitulada(QStringLiteral("KORVA (ARQUIVO1)"));
      principalVisivel = principal != nullptr && principal->isVisible();
      caixa->accept();
    }
  });
  vigia.start(10);
  programa.Inicia(projeto);
  vigia.stop();
  EXPECT_TRUE(texto.startsWith(QStringLiteral("O arquivo ") + projeto + QStringLiteral(" não pôde ser aberto")))
      << texto.toStdString();
  EXPECT_TRUE(principalVisivel) << "the message stands over the main window";
  EXPECT_EQ(QStringLiteral("ARQUIVO1"), estado.ArquivoAtual);
  EXPECT_EQ(QString(), programa.form().controles.ntretexto.texto());
}

TEST_F(ProgramaTest, SemArquivoOInicioNaoMuda) {
  programa.Inicia();
  EXPECT_NE(nullptr, teste::JanelaIntitulada(QStringLiteral("KORVA (ARQUIVO1)")));
  EXPECT_EQ(QStringLiteral("ARQUIVO1"), estado.ArquivoAtual);
}

} // namespace
} // namespace korva
