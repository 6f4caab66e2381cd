// The tables' limits said where the user meets them: a count typed beyond
// one, a paste past a grid as large as its table, "próximo" at the last loop.
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

class LimitesTest : public ::testing::Test {
protected:
  static void Edita(Caixa& caixa, const QString& texto) {
    for (QChar ch : texto)
      caixa.edita(caixa.texto() + ch);
  }
  QStringList Avisos() const {
    QStringList textos;
    for (const auto& aviso : servicos.avisos)
      textos << aviso.texto;
    return textos;
  }

  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
};

TEST_F(LimitesTest, ContagemDigitadaAlemDaTabelaEDitaAoPassar) {
  const struct {
    Caixa* caixa;
    const char* digitado;
    const char* aviso;
  } casos[] = {
      {&c.ntretexto, "1000", "O programa calcula redes de até 100 trechos: o total de trechos passa desse limite."},
      {&c.nsstexto, "101", "O programa calcula redes de até 100 nós: o número de nós passa desse limite."},
      {&c.llopstexto, "25", "O programa calcula redes de até 20 anéis: o número de anéis passa desse limite."},
      {&c.nrtTexto[1], "31", "Um anel tem no máximo 30 trechos: o número de trechos de um anel passa desse limite."},
  };
  for (const auto& caso : casos) {
    servicos.avisos.clear();
    Edita(*caso.caixa, QString::fromUtf8(caso.digitado));
    EXPECT_EQ(QStringList{QString::fromUtf8(caso.aviso)}, Avisos()) << caso.digitado << ": said once, on passing";
    Edita(*caso.caixa, QStringLiteral("0"));
    EXPECT_EQ(1, servicos.avisos.size()) << "still beyond: not said again";
  }
  servicos.avisos.clear();
  Edita(c.ntretexto, QStringLiteral("100"));
  c.ntretexto.defineTexto(QStringLiteral("500")); // a file's count: the file says it
  EXPECT_TRUE(servicos.avisos.empty());

  // Editar > Colar sets a count as typing does, and is judged alike.
  for (const auto& caso : casos) {
    caso.caixa->defineTexto(QString());
    servicos.avisos.clear();
    c.defineFoco(caso.caixa);
    servicos.areaDeTransferencia = QString::fromUtf8(caso.digitado) + u'\n';
    c.COLAR.clicar();
    EXPECT_EQ(QString::fromUtf8(caso.digitado), caso.caixa->texto());
    EXPECT_EQ(QStringList{QString::fromUtf8(caso.aviso)}, Avisos()) << caso.digitado << " colado";
  }
}

TEST_F(LimitesTest, GravacaoRecusadaPelasContagensDizPorque) {
  QTemporaryDir pasta;
  const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("grande.KRV"));
  c.defineFoco(&c.ntretexto);
  servicos.areaDeTransferencia = QStringLiteral("200000");
  c.COLAR.clicar();
  ASSERT_EQ(1, servicos.avisos.size()) << "the limit said at the paste";
  servicos.arquivos.push_back(caminho);
  c.salvacomo.clicar();
  ASSERT_EQ(2, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("Não foi possível gravar o arquivo %1: as contagens pedem 200001 "
                           "registros, e um arquivo de projeto guarda no máximo 100000.")
                .arg(caminho),
            servicos.avisos[1].texto);
  EXPECT_FALSE(QFileInfo::exists(caminho));
}

TEST_F(LimitesTest, ColarAlemDaGradeNoLimiteDizOLimite) {
  c.ntretexto.defineTexto(QStringLiteral("100"));
  c.trechoplan.seleciona(99, 1);
  servicos.areaDeTransferencia = QStringLiteral("1\n2\n3\n");
  c.trechoplan.colar();
  EXPECT_EQ(QStringList{QStringLiteral("1 valor ficou fora da grade e não foi colado. A grade vai até 100 "
                                       "trechos, o limite do programa.")},
            Avisos());

  c.nsstexto.defineTexto(QStringLiteral("100"));
  c.cotaplan.seleciona(1, 100);
  servicos.areaDeTransferencia = QStringLiteral("9\t8\n");
  c.cotaplan.colar();
  EXPECT_TRUE(Avisos().last().endsWith(QStringLiteral("A grade vai até 100 nós, o limite do programa.")));

  c.llopstexto.defineTexto(QStringLiteral("1"));
  c.nrtTexto[1].defineTexto(QStringLiteral("30"));
  c.anelplan[1].seleciona(30, 1);
  c.anelplan[1].colar();
  EXPECT_TRUE(Avisos().last().endsWith(QStringLiteral("A grade vai até 30 trechos por anel, o limite do programa.")));

  // Below the table the user can raise the count: the usual message alone.
  c.ntretexto.defineTexto(QStringLiteral("5"));
  c.trechoplan.seleciona(5, 1);
  servicos.areaDeTransferencia = QStringLiteral("1\n2\n");
  c.trechoplan.colar();
  EXPECT_EQ(QStringLiteral("1 valor ficou fora da grade e não foi colado."), Avisos().last());
}

TEST_F(LimitesTest, ProximoNoAnel20DizQueEleEOUltimo) {
  c.llopstexto.defineTexto(QStringLiteral("22"));
  for (int k = 2; k < 20; ++k)
    c.proxbotao.clicar();
  EXPECT_TRUE(servicos.avisos.empty());
  c.proxbotao.clicar();
  EXPECT_EQ(20, form.AnelAtual);
  EXPECT_FALSE(c.proxbotao.habilitado());
  EXPECT_EQ(QStringList{QStringLiteral("O programa guarda até 20 anéis: o anel 20 é o último.")}, Avisos());

  // With exactly 20 loops the last one is simply the last.
  servicos.avisos.clear();
  c.llopstexto.defineTexto(QStringLiteral("20"));
  for (int k = 2; k <= 20; ++k)
    c.proxbotao.clicar();
  EXPECT_TRUE(servicos.avisos.empty());
}

} // namespace
} // namespace korva
