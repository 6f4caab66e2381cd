// Windows-1252 both ways, CR LF lines, a save that never leaves half a file,
// and why a file could not be read.
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace korva {
namespace {


TEST(Windows1252Test, AcentosEuroEFaixa80NosDoisSentidos) {
  const struct Caso {
    const char16_t* texto;
    QByteArray bytes;
  } casos[] = {
      {u"NÚMERO DE ANÉIS", QByteArray("N\xDAMERO DE AN\xC9IS")},
      {u"VAZÕES ÇÃO ñ ÿ", QByteArray("VAZ\xD5""ES \xC7\xC3O \xF1 \xFF")},
      {u"€ … Œ ž Ÿ ™ – —", QByteArray("\x80 \x85 \x8C \x9E \x9F \x99 \x96 \x97")},
      {u"\u0081\u008D\u008F\u0090\u009D", QByteArray("\x81\x8D\x8F\x90\x9D")},
      {u"a\tb", QByteArray("a\tb")},
  };
  for (const Caso& caso : casos) {
    const QString texto = QString::fromUtf16(caso.texto);
    EXPECT_EQ(caso.bytes, ParaWindows1252(texto)) << texto.toStdString();
    EXPECT_EQ(texto, DeWindows1252(caso.bytes)) << texto.toStdString();
  }
  // Every byte reads as one character and writes back as itself.
  QByteArray todos;
  for (int b = 0; b < 256; ++b)
    todos.append(static_cast<char>(b));
  EXPECT_EQ(256, DeWindows1252(todos).size());
  EXPECT_EQ(todos, ParaWindows1252(DeWindows1252(todos)));
}

TEST(Windows1252Test, ForaDaPaginaViraInterrogacao) {
  EXPECT_EQ(QByteArray("a?b?c?"), ParaWindows1252(QStringLiteral("a\u0080b\u4E2Dc\U0001F600")));
}

class ArquivoTextoTest : public ::testing::Test {
protected:
  QTemporaryDir pasta;
  QString Caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }
};

TEST_F(ArquivoTextoTest, CadaLinhaTerminaComCrLf) {
  const QString caminho = Caminho("rede.dat");
  ASSERT_TRUE(GravaLinhas(caminho, {QStringLiteral("PRESSÃO "), QString(), QStringLiteral("fim")}));
  EXPECT_EQ(QByteArray("PRESS\xC3O \r\n\r\nfim\r\n"), teste::BytesDoArquivo(caminho));
  ASSERT_TRUE(GravaLinhas(caminho, {}));
  EXPECT_EQ(QByteArray(), teste::BytesDoArquivo(caminho));
}

TEST_F(ArquivoTextoTest, FalhaDeGravacaoPreservaOArquivoAnterior) {
  // A file size limit makes the write fail part way, for root as for anyone.
  const QString caminho = Caminho("rede.KRV");
  ASSERT_TRUE(GravaLinhas(caminho, {QStringLiteral("antigo")}));
  rlimit antes{};
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &antes));
  const auto sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = antes;
  limite.rlim_cur = 1024;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limite));
  const bool gravou = GravaLinhas(caminho, QStringList(200, QStringLiteral("novo e longo")));
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinalAntes);
  EXPECT_FALSE(gravou);
  EXPECT_EQ(QByteArray("antigo\r\n"), teste::BytesDoArquivo(caminho));
  EXPECT_EQ(QStringList{QStringLiteral("rede.KRV")}, QDir(pasta.path()).entryList(QDir::Files))
      << "no temporary file left behind";
}

TEST_F(ArquivoTextoTest, CaminhoImpossivelNaoGrava) {
  EXPECT_FALSE(GravaLinhas(Caminho("nao/existe/rede.KRV"), {QStringLiteral("x")}));
  EXPECT_FALSE(QFile::exists(Caminho("nao")));
  ASSERT_TRUE(GravaLinhas(Caminho("arquivo"), {QStringLiteral("x")}));
  EXPECT_FALSE(GravaLinhas(Caminho("arquivo/rede.KRV"), {QStringLiteral("y")}));
  EXPECT_FALSE(GravaLinhas(pasta.path(), {QStringLiteral("y")})) << "a folder is no file";
}

TEST_F(ArquivoTextoTest, LeituraDizPorQueNaoLeu) {
  const QString caminho = Caminho("rede.KRV");
  ASSERT_TRUE(GravaLinhas(caminho, {QStringLiteral("Pé")}));
  const ConteudoArquivo lido = LeBytes(caminho);
  ASSERT_TRUE(lido.bytes.has_value());
  EXPECT_EQ(QByteArray("P\xE9\r\n"), *lido.bytes);

  const ConteudoArquivo ausente = LeBytes(Caminho("outro.KRV"));
  EXPECT_FALSE(ausente.bytes.has_value());
  EXPECT_EQ(QStringLiteral("o arquivo não existe."), ausente.motivo);

  if (geteuid() != 0) {
    QFile::setPermissions(caminho, QFile::WriteOwner);
    const ConteudoArquivo proibido = LeBytes(caminho);
    EXPECT_FALSE(proibido.bytes.has_value());
    EXPECT_EQ(QStringLiteral("não há permissão para lê-lo."), proibido.motivo);
  }
}

} // namespace
} // namespace korva
