// The commands that write a file through the save dialog: a name typed
// without an extension gets the kind's own, the overwrite question is about
// the file written, and nothing but the project replaces the open project.
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
    form.ferramentas.EXPORTAR_Click();
    EXPECT_EQ(QStringList{QString::fromUtf8(nome.inp)}, QDir(local.path()).entryList(QDir::Files));
    EXPECT_TRUE(teste::BytesDoArquivo(local.filePath(QString::fromUtf8(nome.inp))).contains("[PIPES]"));
  }
  EXPECT_TRUE(servicos.perguntas.empty());
  EXPECT_TRUE(servicos.avisos.empty());

  // The question is about the file that would be replaced: No keeps it.
  ASSERT_TRUE(GravaLinhas(korva::Caminho(Caminho("rede.inp")), {"antigo"}));
  servicos.arquivos.push_back(Caminho("rede"));
  form.ferramentas.EXPORTAR_Click();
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
    form.arquivo.IMPRIMIR_Click();
    ASSERT_FALSE(servicos.impressos.empty());
    EXPECT_EQ(Caminho(nome.pdf), servicos.impressos.back().pdf);
  }
  EXPECT_EQ(std::size(NomesDigitados), servicos.impressos.size());
  EXPECT_EQ(std::size(NomesDigitados), servicos.perguntas.size()) << "only the PDF question";
}

// Every other save dialog, as the PDF and EPANET ones: "%e" stands for the
// dialog's own extension.
TEST_F(GravacaoTest, NomeSemExtensaoGanhaADoDialogo) {
  const struct Nome {
    const char* digitado;
    const char* gravado;
  } nomes[] = {{"nova", "nova%e"}, {"nova.", "nova%e"}, {"nova.v2", "nova.v2"}, {"nova.TXT", "nova.TXT"}};
  const struct Comando {
    const char* nome;
    const char* extensao;
    std::function<void(KORVAForm&)> executa;
  } comandos[] = {
      {"Salvar como...", ".KRV", [](KORVAForm& f) { f.arquivo.salvacomo_Click(); }},
      {"Salvar resp.", ".DAT", [](KORVAForm& f) { f.resultados()->salvresp_Click(); }},
      {"Salvar... da memória", ".txt",
       [](KORVAForm& f) {
         f.ferramentas.MEMORIA_Click();
         f.ferramentas.memoria()->salvarbotao_Click();
       }},
      {"Salvar catálogo...", ".csv",
       [](KORVAForm& f) {
         f.ferramentas.DIMENSIONAR_Click();
         f.ferramentas.dimensionamento()->controles.salvarcatalogobotao.clicar();
       }},
  };
  for (const Comando& comando : comandos)
    for (const Nome& nome : nomes) {
      SCOPED_TRACE(std::string(comando.nome) + " " + nome.digitado);
      QTemporaryDir local;
      servicos.arquivos.push_back(local.filePath(QString::fromUtf8(nome.digitado)));
      comando.executa(form);
      const QString gravado =
          QString::fromUtf8(nome.gravado).replace(QStringLiteral("%e"), QString::fromUtf8(comando.extensao));
      EXPECT_EQ(QStringList{gravado}, QDir(local.path()).entryList(QDir::Files));
      EXPECT_FALSE(teste::BytesDoArquivo(local.filePath(gravado)).isEmpty());
    }
  EXPECT_TRUE(servicos.perguntas.empty());
  EXPECT_TRUE(servicos.avisos.empty());
}

// A report, a record, an export or a PDF named as the open project, by its
// name, another path or a link, is refused before the overwrite question, and
// the project stays as saved.
TEST_F(GravacaoTest, NadaSeGravaSobreOProjetoAberto) {
  const QString projeto = Caminho("rede.KRV");
  servicos.arquivos.push_back(projeto);
  form.arquivo.salvacomo_Click();
  const QByteArray salvo = teste::BytesDoArquivo(projeto);
  ASSERT_FALSE(salvo.isEmpty());
  ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("sub")));
  std::filesystem::create_symlink("rede.KRV", korva::Caminho(Caminho("atalho.DAT")));
  const struct Comando {
    const char* nome;
    std::function<void(KORVAForm&)> executa;
  } comandos[] = {
      {"Salvar resp.", [](KORVAForm& f) { f.resultados()->salvresp_Click(); }},
      {"Salvar... da memória",
       [](KORVAForm& f) {
         f.ferramentas.MEMORIA_Click();
         f.ferramentas.memoria()->salvarbotao_Click();
       }},
      {"Exportar para EPANET", [](KORVAForm& f) { f.ferramentas.EXPORTAR_Click(); }},
      {"Imprimir num PDF", [](KORVAForm& f) { f.arquivo.IMPRIMIR_Click(); }},
      {"Imprimir a memória num PDF", [](KORVAForm& f) { f.ferramentas.memoria()->imprimirbotao_Click(); }},
  };
  servicos.haImpressora = false;
  for (const Comando& comando : comandos)
    for (const QString& nome : {projeto, Caminho("sub/../rede.KRV"), Caminho("atalho.DAT")}) {
      SCOPED_TRACE(std::string(comando.nome) + " " + nome.toStdString());
      servicos.avisos.clear();
      servicos.perguntas.clear();
      servicos.respostas = {true, true}; // a PDF instead, and Yes to any overwrite
      servicos.arquivos.push_back(nome);
      comando.executa(form);
      ASSERT_EQ(1u, servicos.avisos.size());
      EXPECT_EQ(QStringLiteral("O arquivo %1 é o projeto aberto e não pode ser substituído por "
                               "este; escolha outro nome.").arg(nome),
                servicos.avisos[0].texto);
      for (const auto& pergunta : servicos.perguntas)
        EXPECT_NE(QStringLiteral("Gravar sobre arquivo já existente?"), pergunta.texto);
      EXPECT_EQ(salvo, teste::BytesDoArquivo(projeto));
      EXPECT_TRUE(std::filesystem::is_symlink(korva::Caminho(Caminho("atalho.DAT"))));
    }
  EXPECT_TRUE(servicos.impressos.empty());
  EXPECT_FALSE(form.Alterado);
}

} // namespace
} // namespace korva
