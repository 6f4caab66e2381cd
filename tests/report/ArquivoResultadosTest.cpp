// The results file byte for byte against reports written by hand, and the
// replacing write that either completes or reports it could not.
#include "report/ArquivoResultados.h"

#include "tests/Arquivos.h"
#include "tests/report/RedesRelatorio.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

// As text, so that a failure prints the lines that differ.
std::string Conteudo(const QString& caminho) { return teste::BytesDoArquivo(caminho).toStdString(); }

// A network typed into the main window and calculated from its menu.
struct RedeCalculada {
  RedeCalculada(void (*digita)(ControlesKORVA&), int lei) {
    digita(form.controles);
    form.FORMULACAO_Click(lei);
  }

  bool Grava(const QString& caminho) {
    return GravaRelatorio(caminho, estado.rede, form.controles.trechoplan,
                          form.controles.cotaplan, servicos.SeparadorDecimal());
  }

  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
};

TEST(ArquivoResultadosTest, RedesCalculadasDaoOsArquivosEscritosAMao) {
  // The golden files were typed line by line from the report's rules; their
  // results come from tests/report/referencia.py, an independent calculation
  // of the two networks.
  struct Caso {
    const char* arquivo;
    void (*digita)(ControlesKORVA&);
    int lei;
  };
  const Caso casos[] = {
      {"triangulo-hazen-williams.DAT", teste::DigitaTrianguloHazenWilliams, 1},
      {"quadrado-universal.DAT", teste::DigitaQuadradoUniversal, 2},
  };
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  for (const Caso& caso : casos) {
    RedeCalculada rede(caso.digita, caso.lei);
    ASSERT_TRUE(rede.servicos.avisos.empty()) << caso.arquivo;
    const QString caminho = pasta.filePath(QString::fromUtf8(caso.arquivo));
    ASSERT_TRUE(rede.Grava(caminho)) << caso.arquivo;
    EXPECT_EQ(Conteudo(teste::Fixture(caso.arquivo)), Conteudo(caminho)) << caso.arquivo;
  }
}

TEST(ArquivoResultadosTest, SubstituiOArquivoExistenteInteiro) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("RESPOSTA.DAT"));
  {
    QFile antigo(caminho);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(QByteArray(20000, 'x'));
  }
  RedeCalculada rede(teste::DigitaTrianguloHazenWilliams, 1);
  ASSERT_TRUE(rede.Grava(caminho));
  EXPECT_EQ(Conteudo(teste::Fixture("triangulo-hazen-williams.DAT")), Conteudo(caminho));
}

TEST(ArquivoResultadosTest, DestinoQueNaoPodeSerCriadoDevolveFalso) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("arquivo"));
  {
    QFile comum(arquivo);
    ASSERT_TRUE(comum.open(QIODevice::WriteOnly));
  }
  RedeCalculada rede(teste::DigitaTrianguloHazenWilliams, 1);
  EXPECT_FALSE(rede.Grava(arquivo + QStringLiteral("/RESPOSTA.DAT"))) << "a file is no folder";
  EXPECT_EQ(std::string(), Conteudo(arquivo));
}

} // namespace
} // namespace korva
