// The project file reader on files from elsewhere: other separators, text,
// record numbers out of order or out of the grid, and the files it refuses.
#include "calc/Calculo.h"
#include "files/Projeto.h"
#include "tests/files/Projetos.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

using teste::Fixture;

QStringList Linha(const Grade& grade, int linha) {
  QStringList celulas;
  for (int coluna = 1; coluna < grade.colunas(); ++coluna)
    celulas << grade.celula(linha, coluna);
  return celulas;
}

QStringList Escalares(const ControlesKORVA& c) {
  QStringList textos;
  for (const Caixa* caixa : {&c.ntretexto, &c.nsstexto, &c.llopstexto, &c.ihtexto, &c.totexto,
                             &c.tpctexto, &c.nntexto, &c.pctexto})
    textos << caixa->texto();
  return textos;
}

class LeProjetoTest : public ::testing::Test {
protected:
  teste::Sessao s;
  ControlesKORVA& c = s.c;
};

TEST_F(LeProjetoTest, VirgulasTabsEFinsDeLinhaSoLf) {
  // "1.2,5" is two values, D and Q; a tab parts values as a blank does.
  ASSERT_EQ(std::nullopt, LeProjeto(Fixture("virgulas_tabs_e_lf.KRV"), c, s.rede));
  EXPECT_EQ((QStringList{" 1", " 2", " 0", " 10", " .001", " .01", " 1", " 30"}), Escalares(c));
  EXPECT_EQ((QStringList{" 1", " 2", " 100", " 1.2", " 5", " 130", " .1"}), Linha(c.trechoplan, 1));
  EXPECT_EQ((QStringList{" 10", " 9"}), Linha(c.cotaplan, 1));
  EXPECT_EQ(1.2, s.rede.trechos[1].D.numero());
  EXPECT_FALSE(s.rede.trechos[1].D.ehTexto());
  EXPECT_EQ(9, s.rede.juncoes[2].COTA.numero());
}

TEST_F(LeProjetoTest, TextoLeZeroESobrasFicamDeFora) {
  ASSERT_EQ(std::nullopt, LeProjeto(Fixture("texto_e_sobras.KRV"), c, s.rede));
  EXPECT_EQ(QStringLiteral(" 0"), c.ihtexto.texto());
  EXPECT_EQ((QStringList{" 1", " 2", " 100", " .1", " 0", " 130", " .1"}), Linha(c.trechoplan, 1));
  EXPECT_EQ(2, c.cotaplan.colunas());
  EXPECT_EQ(QStringLiteral(" 10"), c.cotaplan.celula(1, 1));
  EXPECT_EQ(QString(), c.cotaplan.celula(1, 2));
  EXPECT_TRUE(s.rede.juncoes[2].COTA.vazio());
}

TEST_F(LeProjetoTest, NumeroDoRegistroSubstituiOContador) {
  // Six pipes in four records: the third is numbered 5, so reading goes on
  // with pipe 6 and the node records are read as nodes.
  ASSERT_EQ(std::nullopt, LeProjeto(Fixture("trecho_fora_de_ordem.KRV"), c, s.rede));
  ASSERT_EQ(7, c.trechoplan.linhas());
  EXPECT_EQ((QStringList{" 3", " 4", " 150", " .15", " 8", " 120", " .2"}), Linha(c.trechoplan, 5));
  EXPECT_EQ((QStringList{" 4", " 1", " 160", " .2", " 7", " 110", " .3"}), Linha(c.trechoplan, 6));
  for (int vazia : {3, 4}) {
    EXPECT_EQ(QStringList(7, QString()), Linha(c.trechoplan, vazia)) << vazia;
    EXPECT_TRUE(s.rede.trechos[vazia].JUNM.vazio()) << vazia;
  }
  EXPECT_EQ(3, s.rede.trechos[5].JUNM.numero());
  EXPECT_EQ((QStringList{" 10", " 9"}), Linha(c.cotaplan, 1));
}

TEST_F(LeProjetoTest, RegistroSemLinhaOuColunaNaJanelaEPulado) {
  // Pipe records numbered 0, -1, 1 and 150 for three pipes; node records 0 and 2.
  const std::vector<std::string> cabecalhosAntes = [this] {
    std::vector<std::string> cabecalhos;
    for (int coluna = 0; coluna < 8; ++coluna)
      cabecalhos.push_back(c.trechoplan.celula(0, coluna).toStdString());
    cabecalhos.push_back(c.cotaplan.celula(0, 0).toStdString());
    cabecalhos.push_back(c.cotaplan.celula(1, 0).toStdString());
    return cabecalhos;
  }();
  ASSERT_EQ(std::nullopt, LeProjeto(Fixture("numeros_de_registro_invalidos.KRV"), c, s.rede));

  for (int coluna = 0; coluna < 8; ++coluna)
    EXPECT_EQ(cabecalhosAntes[coluna], c.trechoplan.celula(0, coluna).toStdString());
  EXPECT_EQ(cabecalhosAntes[8], c.cotaplan.celula(0, 0).toStdString());
  EXPECT_EQ(cabecalhosAntes[9], c.cotaplan.celula(1, 0).toStdString());
  EXPECT_EQ((QStringList{" 1", " 2", " 3"}),
            (QStringList{c.trechoplan.celula(1, 0), c.trechoplan.celula(2, 0),
                         c.trechoplan.celula(3, 0)}));
  EXPECT_EQ((QStringList{" 3", " 4", " 150", " .15", " 8", " 120", " .2"}), Linha(c.trechoplan, 1));
  EXPECT_EQ(QStringList(7, QString()), Linha(c.trechoplan, 2));
  EXPECT_EQ(QStringList(7, QString()), Linha(c.trechoplan, 3));
  EXPECT_EQ((QStringList{QString(), " 8"}), Linha(c.cotaplan, 1));
  EXPECT_TRUE(s.rede.trechos[0].JUNM.vazio());
  EXPECT_TRUE(s.rede.juncoes[0].COTA.vazio());
  EXPECT_TRUE(s.rede.juncoes[1].COTA.vazio());
}

TEST_F(LeProjetoTest, AbrirNaoDisparaOPreenchimentoDoBloco) {
  teste::DigitaDuasMalhas(c);
  c.trechoplan.seleciona(2, 3);
  c.trechoplan.estende(3, 4);
  c.trechoplan.clicar(); // from here on a selection change would fill the block
  const Grade::Bloco bloco = c.trechoplan.selecao();
  int selecoes = 0;
  QObject::connect(&c.trechoplan, &Grade::selecaoMudou, [&] { ++selecoes; });

  ASSERT_EQ(std::nullopt, LeProjeto(Fixture("triangulo.KRV"), c, s.rede));
  EXPECT_EQ(0, selecoes);
  EXPECT_EQ(bloco, c.trechoplan.selecao());
  EXPECT_EQ((QStringList{" 100", " .1"}), Linha(c.trechoplan, 2).mid(2, 2));
  EXPECT_EQ((QStringList{" 141", " .1"}), Linha(c.trechoplan, 3).mid(2, 2));
}

TEST_F(LeProjetoTest, NadaDoProjetoAnteriorVoltaAoAumentarAsContagens) {
  // Seven pipes, six nodes, two loops of four, and a third loop hidden by
  // the loop count; then the three-pipe triangle is opened over them.
  teste::DigitaDuasMalhas(c);
  c.llopstexto.defineTexto(QStringLiteral("3"));
  c.nrtTexto[3].defineTexto(QStringLiteral("2"));
  teste::PoeLinha(c.anelplan[3], 1, {"7"});
  c.llopstexto.defineTexto(QStringLiteral("2"));
  c.proxbotao.clicar();
  ASSERT_EQ(std::nullopt, LeProjeto(Fixture("triangulo.KRV"), c, s.rede));

  // What the file leaves is what a freshly loaded window shows after reading it.
  teste::Sessao nova;
  ASSERT_EQ(std::nullopt, LeProjeto(Fixture("triangulo.KRV"), nova.c, nova.rede));
  const std::vector<std::string> lido = teste::Retrato(c);
  for (const std::string& linha : teste::Retrato(nova.c))
    EXPECT_NE(lido.end(), std::find(lido.begin(), lido.end(), linha)) << linha;
  EXPECT_EQ(1, s.form.AnelAtual);

  c.ntretexto.defineTexto(QStringLiteral("7"));
  for (int i = 4; i <= 7; ++i)
    EXPECT_EQ(QStringList(7, QString()), Linha(c.trechoplan, i)) << "trecho " << i;
  c.nsstexto.defineTexto(QStringLiteral("6"));
  EXPECT_EQ((QStringList{" 10", " 9", " 8", "", "", ""}), Linha(c.cotaplan, 1));
  c.nrtTexto[1].defineTexto(QStringLiteral("4"));
  EXPECT_EQ(QString(), c.anelplan[1].celula(4, 1));
  c.llopstexto.defineTexto(QStringLiteral("3"));
  for (int k : {2, 3}) {
    EXPECT_EQ(QString(), c.nrtTexto[k].texto()) << "anel " << k;
    EXPECT_EQ(2, c.anelplan[k].linhas()) << "anel " << k;
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(QString(), c.anelplan[k].celula(j, 1)) << "anel " << k << " entrada " << j;
  }
}

TEST_F(LeProjetoTest, ArquivoRecusadoNaoMudaNada) {
  QTemporaryDir pasta;
  const QString vazio = pasta.filePath(QStringLiteral("vazio.KRV"));
  ASSERT_TRUE(QFile(vazio).open(QIODevice::WriteOnly));
  const struct Caso {
    QString caminho;
    QString motivo;
  } casos[] = {
      {Fixture("truncado.KRV"),
       QStringLiteral("termina antes de todos os dados que o cabeçalho anuncia.")},
      {vazio, QStringLiteral("termina antes de todos os dados que o cabeçalho anuncia.")},
      {Fixture("binario.KRV"), QStringLiteral("não é um arquivo de texto.")},
      {Fixture("caractere_de_controle.KRV"), QStringLiteral("não é um arquivo de texto.")},
      {pasta.filePath(QStringLiteral("nenhum.KRV")), QStringLiteral("o arquivo não existe.")},
      {pasta.path(), QStringLiteral("não foi possível lê-lo.")},
  };
  teste::DigitaDuasMalhas(c);
  Calcula(c, s.rede, Lei::Universal);
  const std::vector<std::string> janela = teste::Retrato(c);
  const std::vector<std::string> modelo = teste::Retrato(s.rede);
  for (const Caso& caso : casos) {
    EXPECT_EQ(caso.motivo, LeProjeto(caso.caminho, c, s.rede)) << caso.caminho.toStdString();
    EXPECT_EQ(janela, teste::Retrato(c)) << caso.caminho.toStdString();
    EXPECT_EQ(modelo, teste::Retrato(s.rede)) << caso.caminho.toStdString();
  }
}

} // namespace
} // namespace korva
