// The print form on a recording printer: preparation, the characters of the
// results file written at the same moment, one document per request, errors.
#include "ui/IMPRIFOR.h"

#include "calc/Calculo.h"
#include "files/ArquivoTexto.h"
#include "model/FalhaCalculo.h"
#include "report/ArquivoResultados.h"
#include "tests/Arquivos.h"
#include "tests/report/RedesRelatorio.h"
#include "tests/ui/ServicosFalsos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva {
namespace {

class IMPRIFORTest : public ::testing::Test {
protected:
  IMPRIFORTest() { teste::DigitaTrianguloHazenWilliams(projeto); }

  // One print request: a job opened, the form loaded on it, then unloaded.
  bool Imprime(QString* erro = nullptr) {
    const std::unique_ptr<Impressao> trabalho = servicos.AbreImpressao();
    const imprifor impressao(rede, projeto, ".", *trabalho);
    if (erro)
      *erro = impressao.erro();
    return impressao.impresso();
  }

  // The results file written now, as lines without their CR LF.
  std::vector<std::string> LinhasDoArquivo() {
    const std::filesystem::path caminho = pasta.Arquivo("RESPOSTA.DAT");
    EXPECT_TRUE(GravaRelatorio(caminho, rede, projeto, "."));
    const std::string texto = DeWindows1252(teste::BytesDe(caminho));
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
      linhas.push_back(texto.substr(inicio, fim - inicio));
    EXPECT_EQ("", texto.substr(inicio)) << "CR LF after the last line";
    return linhas;
  }

  void ImpressoIgualAoArquivo(const teste::Impresso& impresso,
                              const std::vector<std::string>& arquivo) {
    EXPECT_EQ((std::vector<int>{0, 7, 28}), impresso.preparacao);
    EXPECT_TRUE(impresso.terminado);
    EXPECT_FALSE(impresso.usadoAposTermino);
    // As many lines as the file: no line advance after the last one.
    ASSERT_EQ(arquivo.size(), impresso.linhas.size());
    for (std::size_t i = 0; i < arquivo.size(); ++i)
      EXPECT_EQ(arquivo[i], impresso.Texto(i).toStdString()) << "linha " << i + 1;
  }

  Projeto projeto;
  Rede rede;
  teste::ServicosFalsos servicos;
  teste::PastaTemporaria pasta;
};

TEST_F(IMPRIFORTest, SemCalculoTerminaNaUltimaLinhaDeNos) {
  projeto.trechos[1][6] = "0"; // fails: the model has data, no results
  ASSERT_THROW(Calcula(projeto, rede, Lei::HazenWilliams), FalhaCalculo);
  ASSERT_FALSE(rede.resultados.CALCULADO);

  EXPECT_TRUE(Imprime());
  ASSERT_EQ(1u, servicos.impressos.size());
  const std::vector<std::string> arquivo = LinhasDoArquivo();
  ImpressoIgualAoArquivo(servicos.impressos[0], arquivo);
  ASSERT_FALSE(arquivo.empty());
  EXPECT_EQ("  3           95.", arquivo.back());
}

TEST_F(IMPRIFORTest, DuasRequisicoesDoisDocumentosComOsResultados) {
  ASSERT_NO_THROW(Calcula(projeto, rede, Lei::HazenWilliams));

  EXPECT_TRUE(Imprime());
  EXPECT_TRUE(Imprime());
  ASSERT_EQ(2u, servicos.impressos.size());
  const std::vector<std::string> arquivo = LinhasDoArquivo();
  ASSERT_FALSE(arquivo.empty());
  EXPECT_EQ("      CUSTO DAS TUBULAÇÕES = R$26377.51", arquivo.back());
  for (const teste::Impresso& impresso : servicos.impressos)
    ImpressoIgualAoArquivo(impresso, arquivo);
}

TEST_F(IMPRIFORTest, ErroDaImpressoraVoltaAoRequisitante) {
  ASSERT_NO_THROW(Calcula(projeto, rede, Lei::HazenWilliams));
  QString erro;
  EXPECT_TRUE(Imprime(&erro));
  EXPECT_EQ(QString(), erro);

  servicos.falhaImpressao = true;
  EXPECT_FALSE(Imprime(&erro));
  EXPECT_EQ(QStringLiteral("papel preso"), erro);
}

} // namespace
} // namespace korva
