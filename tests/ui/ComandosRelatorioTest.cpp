// "Salvar resp." and "Imprimir" from both windows with scripted dialogs,
// questions and printers: the results file's name, the overwrite question,
// the gate of the results part, and a printer that is missing or fails.
#include "controles/TextoQt.h"
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {


class ComandosRelatorioTest : public ::testing::Test {
protected:
  ComandosRelatorioTest() {
    teste::DigitaDuasMalhas(form.controles);
    form.FORMULACAO_Click(1);
  }

  RESULTForm& Resultados() { return *form.resultados(); }
  QString Caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }
  // The printed characters of every line of a printout.
  static QStringList Texto(const teste::Impresso& impresso) {
    QStringList linhas;
    for (std::size_t i = 0; i < impresso.linhas.size(); ++i)
      linhas.append(impresso.Texto(i));
    return linhas;
  }

  QTemporaryDir pasta;
  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
};

TEST_F(ComandosRelatorioTest, SalvarRespostaComDialogoEPerguntaDeSobrescrever) {
  // Cancelled: nothing written, and no name is remembered.
  Resultados().salvresp_Click();
  ASSERT_EQ(1u, servicos.dialogos.size());
  EXPECT_EQ(QStringLiteral("Salvar como ..."), servicos.dialogos[0].titulo);
  EXPECT_EQ(QStringLiteral("ARQUIVOS DE DADOS"), servicos.dialogos[0].filtro.descricao);
  EXPECT_EQ((QStringList{"*.DAT", "*.dat"}), servicos.dialogos[0].filtro.padroes);
  EXPECT_EQ(QString(), servicos.dialogos[0].nomeInicial);

  // A name without an extension gets the dialog's, so that the dialog lists it.
  const QString semExtensao = Caminho("resultado.DAT");
  servicos.arquivos.push_back(Caminho("resultado"));
  Resultados().salvresp_Click();
  EXPECT_FALSE(QFile::exists(Caminho("resultado")));
  const QByteArray relatorio = teste::BytesDoArquivo(semExtensao);
  EXPECT_TRUE(relatorio.startsWith(" D A D O S   D O   P R O B L E M A\r\n"));
  EXPECT_TRUE(relatorio.endsWith("\r\n"));
  EXPECT_TRUE(servicos.perguntas.empty());

  // The second time the dialog offers the name chosen last; No to
  // overwriting leaves the file byte for byte.
  ASSERT_TRUE(GravaLinhas(korva::Caminho(semExtensao), {"antigo"}));
  servicos.arquivos.push_back(semExtensao);
  Resultados().salvresp_Click();
  EXPECT_EQ(semExtensao, servicos.dialogos[2].nomeInicial);
  ASSERT_EQ(1u, servicos.perguntas.size());
  EXPECT_EQ(QStringLiteral("Gravar sobre arquivo já existente?"), servicos.perguntas[0].texto);
  EXPECT_EQ(QByteArray("antigo\r\n"), teste::BytesDoArquivo(semExtensao));

  servicos.arquivos.push_back(semExtensao);
  servicos.respostas.push_back(true);
  Resultados().salvresp_Click();
  EXPECT_EQ(relatorio, teste::BytesDoArquivo(semExtensao));

  // The results file never becomes the project's file.
  EXPECT_EQ(QStringLiteral("ARQUIVO1"), estado.ArquivoAtual);
  EXPECT_EQ(QStringLiteral("KORVA (ARQUIVO1)"), form.controles.janela().legenda());
  EXPECT_NE(nullptr, form.resultados()) << "the window stays open";
  EXPECT_TRUE(servicos.avisos.empty());
}

TEST_F(ComandosRelatorioTest, ArquivoDeResultadosQueNaoPodeSerGravadoEDito) {
  const QString impossivel = Caminho("nao/existe.DAT");
  servicos.arquivos.push_back(impossivel);
  Resultados().salvresp_Click();
  ASSERT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("KORVA"), servicos.avisos[0].titulo);
  EXPECT_EQ(QStringLiteral("Não foi possível gravar o arquivo ") + impossivel + u'.',
            servicos.avisos[0].texto);
  EXPECT_NE(nullptr, form.resultados());
}

TEST_F(ComandosRelatorioTest, ImprimirDaJanelaDeResultadosFechaAJanela) {
  const QString arquivo = Caminho("igual.DAT");
  servicos.arquivos.push_back(arquivo);
  Resultados().salvresp_Click();
  Resultados().imprimibotao_Click();
  EXPECT_EQ(nullptr, form.resultados());
  ASSERT_EQ(1u, servicos.impressos.size());
  const teste::Impresso& impresso = servicos.impressos[0];
  EXPECT_TRUE(impresso.terminado);
  EXPECT_EQ((std::vector<int>{0, 7, 28}), impresso.preparacao);
  // The same lines as the file written at the same moment, no line end after the last.
  QStringList doArquivo =
      QString::fromStdString(DeWindows1252(teste::BytesDe(korva::Caminho(arquivo)))).split(QStringLiteral("\r\n"));
  doArquivo.removeLast();
  EXPECT_EQ(doArquivo, Texto(impresso));

  // The main menu still prints, results part included.
  form.arquivo.IMPRIMIR_Click();
  ASSERT_EQ(2u, servicos.impressos.size());
  EXPECT_EQ(Texto(impresso), Texto(servicos.impressos[1]));
}

TEST_F(ComandosRelatorioTest, ImprimirDoMenuAntesDeCalcularSoOsDados) {
  EstadoPrograma novo;
  teste::ServicosFalsos outros;
  KORVAForm semCalculo(novo, outros);
  teste::DigitaDuasMalhas(semCalculo.controles);
  // A calculation that fails fills the model's data but completes nothing.
  semCalculo.controles.trechoplan.defineCelula(3, 4, QStringLiteral("0"));
  semCalculo.FORMULACAO_Click(1);
  ASSERT_EQ(1u, outros.avisos.size());
  semCalculo.arquivo.IMPRIMIR_Click();
  ASSERT_EQ(1u, outros.impressos.size());
  const QStringList linhas = Texto(outros.impressos[0]);
  EXPECT_EQ(QStringLiteral("JUNCAO       ELEVACAO"), linhas[linhas.size() - 7]);
  EXPECT_EQ(QStringLiteral("  6           95."), linhas.back()) << "ends with the last node row";
}

TEST_F(ComandosRelatorioTest, FalhaDepoisDeUmCalculoMostraSoOCalculoInteiro) {
  const QString antes = Caminho("antes.DAT");
  servicos.arquivos.push_back(antes);
  Resultados().salvresp_Click();
  form.ferramentas.ESQUEMA_Click();
  ASSERT_EQ(1u, servicos.esquemas.size());
  EXPECT_TRUE(Resultados().controles.situacaoLabel.legenda().isEmpty());

  // The balance runs, then the pressures fail: the model keeps flows in m³/s
  // and undetermined pressures, which no view may show.
  form.controles.nntexto.defineTexto(QStringLiteral("40"));
  form.FORMULACAO_Click(2);
  ASSERT_EQ(1u, servicos.avisos.size());
  ASSERT_NE(nullptr, form.resultados());
  EXPECT_EQ(QStringLiteral("O último cálculo falhou; estes são os resultados do anterior."),
            Resultados().controles.situacaoLabel.legenda());
  EXPECT_TRUE(Resultados().controles.situacaoLabel.visivel());

  const QString depois = Caminho("depois.DAT");
  servicos.arquivos.push_back(depois);
  Resultados().salvresp_Click();
  EXPECT_EQ(teste::BytesDoArquivo(antes), teste::BytesDoArquivo(depois))
      << "the report of the calculation shown, with its own input";

  ASSERT_EQ(1u, servicos.esquemasAtualizados.size());
  QString esquema = servicos.esquemasAtualizados[0];
  const QString nota = QStringLiteral("O último cálculo falhou; estes são os resultados do anterior.");
  EXPECT_TRUE(esquema.contains(nota));
  esquema.remove(QRegularExpression(QStringLiteral("<text class=\"nota\"[^<]*</text>\\s*")));
  EXPECT_EQ(servicos.esquemas[0], esquema) << "the same picture, said to be the one before";

  // The main menu prints results only with their own input.
  form.arquivo.IMPRIMIR_Click();
  form.controles.nntexto.defineTexto(QStringLiteral("1"));
  form.arquivo.IMPRIMIR_Click();
  Resultados().imprimibotao_Click();
  ASSERT_EQ(3u, servicos.impressos.size());
  const QStringList soDados = Texto(servicos.impressos[0]);
  EXPECT_EQ(QStringLiteral("  6           95."), soDados.back()) << "ends with the last node row";
  EXPECT_EQ(QStringLiteral("NÓ ESCOLHIDO PARA FIXAR A PRESSÃO INICIAL= 40 "), soDados[15]);
  QStringList doArquivo = QString::fromStdString(DeWindows1252(teste::BytesDe(korva::Caminho(antes))))
                              .split(QStringLiteral("\r\n"));
  doArquivo.removeLast();
  EXPECT_EQ(doArquivo, Texto(servicos.impressos[1]));
  EXPECT_EQ(doArquivo, Texto(servicos.impressos[2]));
}

TEST_F(ComandosRelatorioTest, ImprimirDoMenuDepoisDeSalvarMantemOsResultados) {
  // A blank C under the universal formula: the save writes it as "0" into
  // the window, which the calculation reads alike.
  form.controles.trechoplan.defineCelula(2, 6, QString());
  form.controles.tpctexto.defineTexto(QStringLiteral("0,0001"));
  form.FORMULACAO_Click(2);
  servicos.arquivos.push_back(Caminho("rede.KRV"));
  form.arquivo.SALVAR_Click();
  ASSERT_EQ(QStringLiteral("0"), form.controles.trechoplan.celula(2, 6));
  form.arquivo.IMPRIMIR_Click();
  ASSERT_EQ(1u, servicos.impressos.size());
  const QStringList linhas = Texto(servicos.impressos[0]);
  EXPECT_TRUE(linhas.contains(QStringLiteral("PELA FÓRMULA UNIVERSAL DA PERDA DE CARGA ")));

  // A typed change that a calculation reads differently: the data part only.
  form.controles.tpctexto.defineTexto(QStringLiteral("0.001"));
  form.arquivo.IMPRIMIR_Click();
  ASSERT_EQ(2u, servicos.impressos.size());
  EXPECT_FALSE(Texto(servicos.impressos[1]).contains(QStringLiteral("PELA FÓRMULA UNIVERSAL DA PERDA DE CARGA ")));
}

TEST_F(ComandosRelatorioTest, SemImpressoraOfereceUmPdf) {
  servicos.haImpressora = false;
  // Declined: nothing printed, so the results window stays open.
  Resultados().imprimibotao_Click();
  ASSERT_NE(nullptr, form.resultados());
  ASSERT_EQ(1u, servicos.perguntas.size());
  EXPECT_EQ(QStringLiteral("KORVA"), servicos.perguntas[0].titulo);
  EXPECT_EQ(QStringLiteral("Nenhuma impressora está disponível. Deseja salvar a impressão como "
                           "um arquivo PDF?"),
            servicos.perguntas[0].texto);
  EXPECT_TRUE(servicos.impressos.empty());

  // Accepted, then the dialog cancelled: from the menu and from the window alike.
  servicos.respostas.push_back(true);
  form.arquivo.IMPRIMIR_Click();
  EXPECT_TRUE(servicos.impressos.empty());
  ASSERT_EQ(1u, servicos.dialogos.size());
  EXPECT_EQ(QStringLiteral("ARQUIVOS PDF"), servicos.dialogos[0].filtro.descricao);
  servicos.respostas.push_back(true);
  Resultados().imprimibotao_Click();
  EXPECT_TRUE(servicos.impressos.empty());
  ASSERT_EQ(2u, servicos.dialogos.size());
  ASSERT_NE(nullptr, form.resultados());

  // Accepted and named.
  const QString pdf = Caminho("relatorio.pdf");
  servicos.respostas.push_back(true);
  servicos.arquivos.push_back(pdf);
  Resultados().imprimibotao_Click();
  ASSERT_EQ(1u, servicos.impressos.size());
  EXPECT_EQ(pdf, servicos.impressos[0].pdf);
  EXPECT_TRUE(servicos.impressos[0].terminado);
  EXPECT_EQ(nullptr, form.resultados());
  EXPECT_TRUE(servicos.avisos.empty());
}

TEST_F(ComandosRelatorioTest, ErroDaImpressoraEDitoUmaVez) {
  servicos.falhaImpressao = true;
  form.arquivo.IMPRIMIR_Click();
  ASSERT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("KORVA"), servicos.avisos[0].titulo);
  EXPECT_EQ(QStringLiteral("papel preso"), servicos.avisos[0].texto);

  // Nothing came out: the results window stays for another try.
  Resultados().imprimibotao_Click();
  ASSERT_EQ(2u, servicos.avisos.size());
  EXPECT_NE(nullptr, form.resultados());
}

} // namespace
} // namespace korva
