// The menu "Arquivo" with scripted dialogs and questions: the caption and
// ArquivoAtual moving together, "Novo" and its question, saving that never
// loses data, and files that are refused.
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/Programa.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

class ComandosArquivoTest : public ::testing::Test {
protected:
  ComandosArquivoTest() { programa.Inicia(); }

  KORVAForm& Form() { return programa.form(); }
  ControlesKORVA& C() { return programa.form().controles; }
  QString Caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }
  QString Legenda() { return C().janela().legenda(); }

  // A saved two-loop network, the window then showing that file.
  QString SalvaRede(const char* nome) {
    teste::DigitaDuasMalhas(C());
    const QString caminho = Caminho(nome);
    servicos.arquivos.push_back(caminho);
    Form().salvacomo_Click();
    return caminho;
  }

  QTemporaryDir pasta;
  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  int terminos = 0;
  Programa programa{estado, servicos, [this] { ++terminos; }};
};

TEST_F(ComandosArquivoTest, SalvarSemNomeVaiAoSalvarComoEDepoisGravaDireto) {
  teste::DigitaDuasMalhas(C());
  const QString caminho = Caminho("rede.KRV");
  servicos.arquivos.push_back(caminho);
  Form().SALVAR_Click();
  ASSERT_EQ(1u, servicos.dialogos.size());
  const teste::ServicosFalsos::Dialogo& dialogo = servicos.dialogos[0];
  EXPECT_TRUE(dialogo.salvar);
  EXPECT_EQ(QStringLiteral("Salvar como ..."), dialogo.titulo);
  EXPECT_EQ(QStringLiteral("ARQUIVOS KORVA"), dialogo.filtro.descricao);
  EXPECT_EQ((QStringList{"*.KRV", "*.krv"}), dialogo.filtro.padroes);
  EXPECT_EQ(QStringLiteral("KORVA(") + caminho + u')', Legenda());
  EXPECT_EQ(caminho, estado.ArquivoAtual);
  EXPECT_TRUE(servicos.perguntas.empty()) << "a new name asks nothing";
  const QByteArray gravado = teste::BytesDoArquivo(caminho);
  ASSERT_FALSE(gravado.isEmpty());

  C().ihtexto.defineTexto(QStringLiteral("7"));
  Form().SALVAR_Click();
  EXPECT_EQ(1u, servicos.dialogos.size()) << "no dialog the second time";
  EXPECT_TRUE(servicos.perguntas.empty()) << "nor a question: the file is the project's";
  EXPECT_NE(gravado, teste::BytesDoArquivo(caminho));
}

TEST_F(ComandosArquivoTest, CancelarOuRecusarNaoMudaNada) {
  const QString caminho = SalvaRede("rede.KRV");
  const QByteArray antes = teste::BytesDoArquivo(caminho);
  const QString legenda = Legenda();

  // Cancelled dialogs.
  C().ihtexto.defineTexto(QStringLiteral("3"));
  Form().salvacomo_Click();
  Form().ABRIR_Click();
  EXPECT_EQ(legenda, Legenda());
  EXPECT_EQ(QStringLiteral("3"), C().ihtexto.texto());

  // No to overwriting another existing file: it stays byte for byte.
  const QString outro = Caminho("outro.KRV");
  ASSERT_TRUE(GravaLinhas(korva::Caminho(outro), {"não é para mexer"}));
  const QByteArray outroAntes = teste::BytesDoArquivo(outro);
  servicos.arquivos.push_back(outro);
  Form().salvacomo_Click();
  ASSERT_EQ(1u, servicos.perguntas.size());
  EXPECT_EQ(QStringLiteral("KORVA"), servicos.perguntas[0].titulo);
  EXPECT_EQ(QStringLiteral("Gravar sobre arquivo já existente?"), servicos.perguntas[0].texto);
  EXPECT_EQ(outroAntes, teste::BytesDoArquivo(outro));
  EXPECT_EQ(legenda, Legenda());
  EXPECT_EQ(caminho, estado.ArquivoAtual);
  EXPECT_EQ(antes, teste::BytesDoArquivo(caminho));

  // Yes replaces it.
  servicos.arquivos.push_back(outro);
  servicos.respostas.push_back(true);
  Form().salvacomo_Click();
  EXPECT_NE(outroAntes, teste::BytesDoArquivo(outro));
  EXPECT_EQ(outro, estado.ArquivoAtual);
}

TEST_F(ComandosArquivoTest, AbrirOArquivoDaLegendaNaoFazNada) {
  const QString caminho = SalvaRede("rede.KRV");
  C().ihtexto.defineTexto(QStringLiteral("editado"));
  servicos.arquivos.push_back(caminho);
  Form().ABRIR_Click();
  ASSERT_EQ(2u, servicos.dialogos.size());
  EXPECT_FALSE(servicos.dialogos[1].salvar);
  EXPECT_EQ(QStringLiteral("ABRIR ARQUIVO"), servicos.dialogos[1].titulo);
  EXPECT_EQ(QStringLiteral("ARQUIVOS KORVA"), servicos.dialogos[1].filtro.descricao);
  EXPECT_EQ(QStringLiteral("editado"), C().ihtexto.texto()) << "the edits stay";
}

TEST_F(ComandosArquivoTest, AbrirTrocaOsDadosALegendaEOArquivoAtual) {
  const QString caminho = SalvaRede("rede.KRV");
  // A new window, then the saved network opened into it.
  Form().NOVO_Click();
  servicos.respostas.clear();
  servicos.TerminaReacao();
  ASSERT_EQ(QStringLiteral("KORVA (ARQUIVO1)"), Legenda());
  servicos.arquivos.push_back(caminho);
  Form().ABRIR_Click();
  EXPECT_EQ(QStringLiteral("KORVA(") + caminho + u')', Legenda());
  EXPECT_EQ(caminho, estado.ArquivoAtual);
  EXPECT_EQ(QStringLiteral(" 7"), C().ntretexto.texto());
  EXPECT_EQ(QStringLiteral(" 300"), C().trechoplan.celula(1, 3));
  EXPECT_TRUE(servicos.avisos.empty());
}

TEST_F(ComandosArquivoTest, NovoPerguntaSoQuandoHaContagensOuArquivo) {
  // Only an iteration limit typed: no question, and the value is gone.
  C().ihtexto.defineTexto(QStringLiteral("50"));
  Form().NOVO_Click();
  servicos.TerminaReacao();
  EXPECT_TRUE(servicos.perguntas.empty());
  EXPECT_EQ(QString(), C().ihtexto.texto());

  // A single blank in a count field is enough to ask; No saves nothing.
  C().nsstexto.defineTexto(QStringLiteral(" "));
  Form().NOVO_Click();
  servicos.TerminaReacao();
  ASSERT_EQ(1u, servicos.perguntas.size());
  EXPECT_EQ(QStringLiteral("Você quer salvar o arquivo?ARQUIVO1?"), servicos.perguntas[0].texto);
  EXPECT_TRUE(servicos.dialogos.empty());
  EXPECT_EQ(QString(), C().nsstexto.texto());

  // Right after "Abrir...", nothing edited: asked with the full path.
  const QString caminho = SalvaRede("rede.KRV");
  Form().NOVO_Click();
  servicos.TerminaReacao();
  servicos.arquivos.push_back(caminho);
  Form().ABRIR_Click();
  Form().NOVO_Click();
  servicos.TerminaReacao();
  ASSERT_EQ(3u, servicos.perguntas.size());
  EXPECT_EQ(QStringLiteral("Você quer salvar o arquivo?") + caminho + u'?', servicos.perguntas[2].texto);
  EXPECT_EQ(QStringLiteral("KORVA (ARQUIVO1)"), Legenda());
  EXPECT_EQ(QStringLiteral("ARQUIVO1"), estado.ArquivoAtual);
}

TEST_F(ComandosArquivoTest, NovoRecarregaAJanelaSemTocarNoModelo) {
  teste::DigitaDuasMalhas(C());
  Form().FORMULACAO_Click(1);
  ASSERT_NE(nullptr, Form().resultados());
  const double vazao = estado.rede.trechos[1].Q;
  const std::size_t janelas = servicos.janelas.size();

  servicos.respostas.push_back(false);
  Form().NOVO_Click();
  EXPECT_EQ(nullptr, Form().resultados()) << "the results window closes with the main one";
  servicos.TerminaReacao();
  EXPECT_EQ(janelas + 1, servicos.janelas.size()) << "a main window loaded again";
  EXPECT_EQ(QStringLiteral("KORVA (ARQUIVO1)"), Legenda());
  EXPECT_EQ(QString(), C().ntretexto.texto());
  EXPECT_EQ(2, C().trechoplan.linhas());
  EXPECT_TRUE(estado.rede.resultados.CALCULADO);
  EXPECT_EQ(vazao, estado.rede.trechos[1].Q);
}

TEST_F(ComandosArquivoTest, NovoNaoDescartaOQueSeMandouSalvar) {
  // Yes, then the dialog cancelled: nothing saved, so the window stays.
  teste::DigitaDuasMalhas(C());
  servicos.respostas.push_back(true);
  Form().NOVO_Click();
  servicos.TerminaReacao();
  EXPECT_EQ(QStringLiteral("7"), C().ntretexto.texto());
  EXPECT_EQ(1u, servicos.dialogos.size());

  // Yes, then No to overwriting.
  const QString existente = Caminho("existente.KRV");
  ASSERT_TRUE(GravaLinhas(korva::Caminho(existente), {"x"}));
  servicos.respostas = {true, false};
  servicos.arquivos.push_back(existente);
  Form().NOVO_Click();
  servicos.TerminaReacao();
  EXPECT_EQ(QStringLiteral("7"), C().ntretexto.texto());

  // Yes, and the write fails.
  servicos.respostas.push_back(true);
  servicos.arquivos.push_back(Caminho("existente.KRV/rede.KRV"));
  Form().NOVO_Click();
  servicos.TerminaReacao();
  EXPECT_EQ(QStringLiteral("7"), C().ntretexto.texto());
  ASSERT_EQ(1u, servicos.avisos.size());

  // Yes, and saved: then the new window.
  const QString caminho = Caminho("salva.KRV");
  servicos.respostas.push_back(true);
  servicos.arquivos.push_back(caminho);
  Form().NOVO_Click();
  servicos.TerminaReacao();
  EXPECT_EQ(QString(), C().ntretexto.texto());
  EXPECT_FALSE(teste::BytesDoArquivo(caminho).isEmpty());
}

TEST_F(ComandosArquivoTest, GravacaoQueFalhaAvisaEMantemALegenda) {
  const QString caminho = SalvaRede("rede.KRV");
  const QString legenda = Legenda();
  const QString impossivel = Caminho("rede.KRV/dentro.KRV");
  servicos.arquivos.push_back(impossivel);
  Form().salvacomo_Click();
  ASSERT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("KORVA"), servicos.avisos[0].titulo);
  EXPECT_EQ(QStringLiteral("Não foi possível gravar o arquivo ") + impossivel + u'.',
            servicos.avisos[0].texto);
  EXPECT_EQ(legenda, Legenda());
  EXPECT_EQ(caminho, estado.ArquivoAtual);
  EXPECT_EQ(QStringLiteral("0.0001"), C().tpctexto.texto()) << "the normalised texts stay";
}

TEST_F(ComandosArquivoTest, ArquivoRecusadoNaoMudaNada) {
  const QString caminho = SalvaRede("rede.KRV");
  QByteArray inteiro = teste::BytesDoArquivo(caminho);
  const QString truncado = Caminho("truncado.KRV");
  ASSERT_TRUE(GravaLinhas(korva::Caminho(truncado),
                          {QString::fromLatin1(inteiro.left(inteiro.size() - 30)).toStdString()}));
  const QString binario = Caminho("binario.KRV");
  {
    QFile arquivo(binario);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(" 7 6 2\0\x01\x02 100", 14));
  }
  C().ihtexto.defineTexto(QStringLiteral("editado"));
  const Rede antes = estado.rede;
  for (const QString& ruim : {truncado, binario, Caminho("ausente.KRV")}) {
    servicos.avisos.clear();
    servicos.arquivos.push_back(ruim);
    Form().ABRIR_Click();
    ASSERT_EQ(1u, servicos.avisos.size()) << ruim.toStdString();
    EXPECT_TRUE(servicos.avisos[0].texto.startsWith(QStringLiteral("O arquivo ") + ruim +
                                                    QStringLiteral(" não pôde ser aberto: ")))
        << servicos.avisos[0].texto.toStdString();
    EXPECT_EQ(QStringLiteral("KORVA(") + caminho + u')', Legenda());
    EXPECT_EQ(caminho, estado.ArquivoAtual);
    EXPECT_EQ(QStringLiteral("editado"), C().ihtexto.texto());
    EXPECT_EQ(antes.dados.NRS.texto(), estado.rede.dados.NRS.texto());
  }
}

TEST_F(ComandosArquivoTest, CentoECinquentaTrechosSalvamSemFalha) {
  C().ntretexto.defineTexto(QStringLiteral("150"));
  C().nsstexto.defineTexto(QStringLiteral("2"));
  const QString caminho = Caminho("grande.KRV");
  servicos.arquivos.push_back(caminho);
  Form().salvacomo_Click();
  EXPECT_TRUE(servicos.avisos.empty());
  EXPECT_EQ(caminho, estado.ArquivoAtual);
  Form().NOVO_Click();
  servicos.TerminaReacao();
  servicos.arquivos.push_back(caminho);
  Form().ABRIR_Click();
  EXPECT_TRUE(servicos.avisos.empty());
  EXPECT_EQ(101, C().trechoplan.linhas()) << "the grid stops at its capacity";
}

TEST_F(ComandosArquivoTest, SairEFecharTerminamSemPerguntar) {
  teste::DigitaDuasMalhas(C());
  Form().FORMULACAO_Click(2);
  Form().SAIR_Click();
  EXPECT_EQ(1, terminos);
  C().janela().pedeFechamento();
  EXPECT_EQ(2, terminos);
  EXPECT_EQ(nullptr, Form().resultados());
  EXPECT_TRUE(servicos.perguntas.empty());
  EXPECT_TRUE(servicos.dialogos.empty());
}

} // namespace
} // namespace korva
