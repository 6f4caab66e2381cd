// The print form on a recording printer: preparation, the characters of the
// results file written at the same moment, one document per request, errors.
#include "report/IMPRIFOR.h"

#include "files/ArquivoTexto.h"
#include "report/ArquivoResultados.h"
#include "tests/report/RedesRelatorio.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

class IMPRIFORTest : public ::testing::Test {
protected:
  IMPRIFORTest() { teste::DigitaTrianguloHazenWilliams(c); }

  // One print request: a job opened, the form loaded on it, then unloaded.
  bool Imprime(QString* erro = nullptr) {
    const std::unique_ptr<Impressao> trabalho = servicos.AbreImpressao();
    const imprifor impressao(estado.rede, c.trechoplan, c.cotaplan, servicos.SeparadorDecimal(),
                             *trabalho);
    if (erro)
      *erro = impressao.erro();
    return impressao.impresso();
  }

  // The results file written now, as lines without their CR LF.
  QStringList LinhasDoArquivo() {
    const QString caminho = pasta.filePath(QStringLiteral("RESPOSTA.DAT"));
    EXPECT_TRUE(
        GravaRelatorio(caminho, estado.rede, c.trechoplan, c.cotaplan, servicos.SeparadorDecimal()));
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = DeWindows1252(arquivo.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(QString(), linhas.takeLast()) << "CR LF after the last line";
    return linhas;
  }

  void ImpressoIgualAoArquivo(const teste::Impresso& impresso, const QStringList& arquivo) {
    EXPECT_EQ((std::vector<int>{0, 7, 28}), impresso.preparacao);
    EXPECT_TRUE(impresso.terminado);
    EXPECT_FALSE(impresso.usadoAposTermino);
    // As many lines as the file: no line advance after the last one.
    ASSERT_EQ(static_cast<std::size_t>(arquivo.size()), impresso.linhas.size());
    for (qsizetype i = 0; i < arquivo.size(); ++i)
      EXPECT_EQ(arquivo[i], impresso.Texto(static_cast<std::size_t>(i))) << "linha " << i + 1;
  }

  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
  QTemporaryDir pasta;
};

TEST_F(IMPRIFORTest, SemCalculoTerminaNaUltimaLinhaDeNos) {
  c.trechoplan.defineCelula(1, 6, QStringLiteral("0")); // fails: the model has data, no results
  form.FORMULACAO_Click(1);
  ASSERT_FALSE(estado.rede.resultados.CALCULADO);

  EXPECT_TRUE(Imprime());
  ASSERT_EQ(1u, servicos.impressos.size());
  const QStringList arquivo = LinhasDoArquivo();
  ImpressoIgualAoArquivo(servicos.impressos[0], arquivo);
  EXPECT_EQ(QStringLiteral("  3           95."), arquivo.last());
}

TEST_F(IMPRIFORTest, DuasRequisicoesDoisDocumentosComOsResultados) {
  form.FORMULACAO_Click(1);
  ASSERT_TRUE(servicos.avisos.empty());

  EXPECT_TRUE(Imprime());
  EXPECT_TRUE(Imprime());
  ASSERT_EQ(2u, servicos.impressos.size());
  const QStringList arquivo = LinhasDoArquivo();
  EXPECT_EQ(QStringLiteral("      CUSTO DAS TUBULAÇÕES = R$26377.51"), arquivo.last());
  for (const teste::Impresso& impresso : servicos.impressos)
    ImpressoIgualAoArquivo(impresso, arquivo);
}

TEST_F(IMPRIFORTest, ErroDaImpressoraVoltaAoRequisitante) {
  form.FORMULACAO_Click(1);
  QString erro;
  EXPECT_TRUE(Imprime(&erro));
  EXPECT_EQ(QString(), erro);

  servicos.falhaImpressao = true;
  EXPECT_FALSE(Imprime(&erro));
  EXPECT_EQ(QStringLiteral("papel preso"), erro);
}

} // namespace
} // namespace korva
