// The project file writer: the exact bytes of a typed network, the print
// zones, the normalisation it leaves in the window, and the saves it refuses.
#include "files/Projeto.h"
#include "tests/files/Projetos.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

class GravaProjetoTest : public ::testing::Test {
protected:
  QTemporaryDir pasta;
  QString caminho = pasta.filePath(QStringLiteral("rede.KRV"));
  teste::Sessao s;
  ControlesKORVA& c = s.c;

  QStringList Linhas() const {
    return QString::fromLatin1(teste::BytesDoArquivo(caminho)).split(QStringLiteral("\r\n"));
  }
};

TEST_F(GravaProjetoTest, TrianguloDigitadoByteAByte) {
  teste::DigitaTriangulo(c);
  ASSERT_TRUE(GravaProjeto(caminho, c, s.rede));
  EXPECT_EQ(teste::BytesDoArquivo(teste::Fixture("triangulo.KRV")), teste::BytesDoArquivo(caminho));
  EXPECT_EQ(QStringLiteral("0.001"), c.totexto.texto());
  EXPECT_EQ(QStringLiteral("0"), c.trechoplan.celula(3, 7));
}

TEST_F(GravaProjetoTest, JanelaEmBrancoGravaZeros) {
  ASSERT_TRUE(GravaProjeto(caminho, c, s.rede));
  EXPECT_EQ(QByteArray("0             0             0             0             0             "
                       "0             0             0\r\n"),
            teste::BytesDoArquivo(caminho));
  for (const Caixa* caixa : {&c.ihtexto, &c.llopstexto, &c.ntretexto, &c.nsstexto})
    EXPECT_EQ(QStringLiteral("0"), caixa->texto()) << caixa->nome().toStdString();
  EXPECT_FALSE(c.anelframe.habilitado());
  EXPECT_FALSE(c.trechoplan.habilitado());
  EXPECT_EQ(QStringLiteral("0"), s.rede.dados.LLOPS.texto());
}

TEST_F(GravaProjetoTest, CampoLongoDeixaUmBrancoAntesDoSeguinte) {
  // T is the header's fifth field, at column 57; TPC follows it.
  struct Caso {
    int largura;
    int colunaSeguinte;
  } casos[] = {{12, 71}, {13, 71}, {14, 85}, {27, 85}, {28, 99}};
  for (const Caso& caso : casos) {
    const QString t = QStringLiteral("0.").leftJustified(caso.largura, u'0');
    c.totexto.defineTexto(t);
    c.tpctexto.defineTexto(QStringLiteral("7"));
    ASSERT_TRUE(GravaProjeto(caminho, c, s.rede));
    const QString cabecalho = Linhas().at(0);
    EXPECT_EQ(t + QString(caso.colunaSeguinte - 57 - caso.largura, u' ') + u'7',
              cabecalho.mid(56, caso.colunaSeguinte - 56))
        << caso.largura;
  }
}

TEST_F(GravaProjetoTest, AcentoEmUmByteNaSuaColuna) {
  teste::DigitaTriangulo(c);
  c.trechoplan.defineCelula(2, 4, QStringLiteral("Pé"));
  ASSERT_TRUE(GravaProjeto(caminho, c, s.rede));
  const QByteArray linha = teste::BytesDoArquivo(caminho).split('\n').at(6);
  EXPECT_EQ(QByteArray(" 2            2             3             100           P\xE9"
                       "            5             130           0.1\r"),
            linha);
  EXPECT_EQ(QStringLiteral("Pé"), c.trechoplan.celula(2, 4));
  EXPECT_EQ(QStringLiteral("Pé"), s.rede.trechos[2].D.texto());
}

TEST_F(GravaProjetoTest, ContagemNormalizadaRodaSuaRegra) {
  // "6,5" counts 6 while typed; saved as 6.5 it counts 7, and pipe 7, kept
  // hidden by the grid, comes back into the window and into the file.
  teste::DigitaDuasMalhas(c);
  c.ntretexto.defineTexto(QStringLiteral("6,5"));
  ASSERT_EQ(7, c.trechoplan.linhas());
  ASSERT_TRUE(GravaProjeto(caminho, c, s.rede));
  EXPECT_EQ(QStringLiteral("6.5"), c.ntretexto.texto());
  EXPECT_EQ(8, c.trechoplan.linhas());
  const QStringList linhas = Linhas();
  EXPECT_EQ(QStringLiteral(" 7            5             6             260           0.20          "
                           "50            130           0.1"),
            linhas.at(1 + 2 * 5 + 6));
  EXPECT_EQ(1 + 2 * 5 + 7 + 6 + 1, linhas.size()) << "CR LF after the last line";
}

TEST_F(GravaProjetoTest, FalhaDeGravacaoMantemOsTextosNormalizados) {
  teste::DigitaTriangulo(c);
  EXPECT_FALSE(GravaProjeto(pasta.filePath(QStringLiteral("nao/existe.KRV")), c, s.rede));
  EXPECT_EQ(QStringLiteral("0.001"), c.totexto.texto());
  EXPECT_EQ(QStringLiteral("0.001"), s.rede.dados.T.texto());
}

TEST_F(GravaProjetoTest, ContagemAbsurdaNaoGravaNemApagaOArquivo) {
  // A billion pipes, or an overflowing count, would fill the disk with zero
  // records: the save is refused before anything changes.
  teste::DigitaTriangulo(c);
  ASSERT_TRUE(GravaProjeto(caminho, c, s.rede));
  const QByteArray antes = teste::BytesDoArquivo(caminho);
  c.totexto.defineTexto(QStringLiteral("0,5"));
  for (Caixa* caixa : {&c.ntretexto, &c.llopstexto, &c.nsstexto}) {
    const QString texto = caixa->texto();
    for (const char* contagem : {"1e9", "1e400"}) {
      caixa->defineTexto(QString::fromLatin1(contagem));
      EXPECT_FALSE(GravaProjeto(caminho, c, s.rede)) << caixa->nome().toStdString() << contagem;
      EXPECT_EQ(antes, teste::BytesDoArquivo(caminho));
      EXPECT_EQ(QStringLiteral("0,5"), c.totexto.texto()) << "refused before normalising";
    }
    caixa->defineTexto(texto);
  }
}

} // namespace
} // namespace korva
