// The commands that write one kind of file, the EPANET export and the PDF
// offered when there is no printer: a name typed without an extension gets
// the kind's own, and the overwrite question is about the file written.
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

class GravacaoTest : public ::testing::Test {
protected:
  GravacaoTest() {
    teste::DigitaDuasMalhas(form.controles);
    form.FORMULACAO_Click(1);
  }

  QString Caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }

  QTemporaryDir pasta;
  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
};

// The typed name, and the name the file gets.
const struct NomeDigitado {
  const char* digitado;
  const char* inp;
  const char* pdf;
} NomesDigitados[] = {
    {"rede", "rede.inp", "rede.pdf"},
    {"rede.", "rede.inp", "rede.pdf"},
    {"rede.v2", "rede.v2", "rede.v2"},
    {"rede.INP", "rede.INP", "rede.INP"},
    {"rede.PDF", "rede.PDF", "rede.PDF"},
};

TEST_F(GravacaoTest, ExportacaoGanhaAExtensaoInp) {
  for (const NomeDigitado& nome : NomesDigitados) {
    SCOPED_TRACE(nome.digitado);
    QTemporaryDir local;
    servicos.arquivos.push_back(local.filePath(QString::fromUtf8(nome.digitado)));
    form.EXPORTAR_Click();
    EXPECT_EQ(QStringList{QString::fromUtf8(nome.inp)}, QDir(local.path()).entryList(QDir::Files));
    EXPECT_TRUE(teste::BytesDoArquivo(local.filePath(QString::fromUtf8(nome.inp))).contains("[PIPES]"));
  }
  EXPECT_TRUE(servicos.perguntas.empty());
  EXPECT_TRUE(servicos.avisos.empty());

  // The question is about the file that would be replaced: No keeps it.
  ASSERT_TRUE(GravaLinhas(korva::Caminho(Caminho("rede.inp")), {"antigo"}));
  servicos.arquivos.push_back(Caminho("rede"));
  form.EXPORTAR_Click();
  ASSERT_EQ(1u, servicos.perguntas.size());
  EXPECT_EQ(QStringLiteral("Gravar sobre arquivo já existente?"), servicos.perguntas[0].texto);
  EXPECT_EQ(QByteArray("antigo\r\n"), teste::BytesDoArquivo(Caminho("rede.inp")));
  EXPECT_FALSE(QFile::exists(Caminho("rede")));
}

TEST_F(GravacaoTest, PdfSemImpressoraGanhaAExtensaoPdf) {
  servicos.haImpressora = false;
  for (const NomeDigitado& nome : NomesDigitados) {
    SCOPED_TRACE(nome.digitado);
    servicos.respostas.push_back(true); // save the printout as a PDF
    servicos.arquivos.push_back(Caminho(nome.digitado));
    form.IMPRIMIR_Click();
    ASSERT_FALSE(servicos.impressos.empty());
    EXPECT_EQ(Caminho(nome.pdf), servicos.impressos.back().pdf);
  }
  EXPECT_EQ(std::size(NomesDigitados), servicos.impressos.size());
  EXPECT_EQ(std::size(NomesDigitados), servicos.perguntas.size()) << "only the PDF question";
}

} // namespace
} // namespace korva
