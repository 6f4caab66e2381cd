// Blocks copied from and pasted into the input grids as spreadsheets
// exchange them: tabs between cells, line ends between rows.
#include "controles/TextoColado.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

class ColagemTest : public ::testing::Test {
protected:
  ColagemTest() {
    c.ntretexto.defineTexto(QStringLiteral("5"));
    c.nsstexto.defineTexto(QStringLiteral("4"));
  }

  void Cola(Grade& grade, const QString& texto) {
    servicos.areaDeTransferencia = texto;
    grade.colar();
  }

  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
  Grade& trechos = c.trechoplan;
};

TEST_F(ColagemTest, BlocoDaPlanilhaEntraComoEsta) {
  const QString planilha = QStringLiteral("1\t2\t300\t0,20\t60\t130\t0.1\r\n"
                                          "2\t3\t250\t0,15\t30\t130\t0.1\r\n"
                                          "1\t4\t200\t0,15\t40\t130\t0.1\r\n");
  trechos.seleciona(2, 1);
  int mudancas = 0;
  QObject::connect(&trechos, &Grade::celulaMudou, [&] { ++mudancas; });
  Cola(trechos, planilha);

  EXPECT_EQ(QStringLiteral("0,20"), trechos.celula(2, 4)) << "the comma stays until calculated";
  EXPECT_EQ(QStringLiteral("250"), trechos.celula(3, 3));
  EXPECT_EQ(QStringLiteral("0.1"), trechos.celula(4, 7));
  EXPECT_EQ(QString(), trechos.celula(1, 1));
  EXPECT_EQ(QString(), trechos.celula(5, 1));
  EXPECT_EQ(21, mudancas) << "one change per cell, as typing raises";
  EXPECT_EQ(QStringLiteral(" 2"), trechos.celula(2, 0)) << "the fixed column is never written";
  EXPECT_EQ(QStringLiteral("NóMon"), trechos.celula(0, 1));
  EXPECT_TRUE(servicos.avisos.empty());
}

TEST_F(ColagemTest, OQueCaiForaDaGradeFicaDeForaEEDito) {
  trechos.seleciona(4, 6);
  Cola(trechos, QStringLiteral("a\tb\tc\nd\te\tf\ng\th\ti\n")); // 3×3 from row 4, column 6
  EXPECT_EQ(QStringLiteral("a"), trechos.celula(4, 6));
  EXPECT_EQ(QStringLiteral("e"), trechos.celula(5, 7));
  EXPECT_EQ(QString(), trechos.celula(4, 8)) << "no column beyond the last";
  EXPECT_EQ(QString(), trechos.celula(6, 6)) << "no row beyond the last";
  ASSERT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("KORVA"), servicos.avisos[0].titulo);
  EXPECT_EQ(QStringLiteral("5 valores ficaram fora da grade e não foram colados."),
            servicos.avisos[0].texto);

  trechos.seleciona(5, 7);
  Cola(trechos, QStringLiteral("x\ty"));
  ASSERT_EQ(2u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("1 valor ficou fora da grade e não foi colado."), servicos.avisos[1].texto);
}

TEST_F(ColagemTest, UmValorEncheOBlocoSelecionado) {
  trechos.seleciona(1, 6);
  trechos.estende(5, 6);
  Cola(trechos, QStringLiteral("130\n"));
  for (int linha = 1; linha <= 5; ++linha)
    EXPECT_EQ(QStringLiteral("130"), trechos.celula(linha, 6)) << linha;
  EXPECT_EQ(QString(), trechos.celula(1, 5));
}

TEST_F(ColagemTest, CopiarEColarDevolveOBlocoExato) {
  const QStringList textos{" 1", "-2,5", "", "Pé", "1e-3", " "};
  for (int i = 0; i < textos.size(); ++i)
    trechos.defineCelula(1 + i / 3, 2 + i % 3, textos[i]);
  trechos.seleciona(1, 2);
  trechos.estende(2, 4);
  trechos.copiar();
  EXPECT_EQ(QStringLiteral(" 1\t-2,5\t\nPé\t1e-3\t \n"), servicos.areaDeTransferencia);

  trechos.seleciona(4, 3);
  trechos.colar();
  for (int i = 0; i < textos.size(); ++i)
    EXPECT_EQ(textos[i], trechos.celula(4 + i / 3, 3 + i % 3)) << i;
}

TEST_F(ColagemTest, GradeDeNosEDeAneis) {
  c.cotaplan.seleciona(1, 2);
  Cola(c.cotaplan, QStringLiteral("98\t97\t95\n"));
  EXPECT_EQ(QStringLiteral("97"), c.cotaplan.celula(1, 3));
  EXPECT_EQ(QStringLiteral(" 2"), c.cotaplan.celula(0, 2)) << "the node numbers stay";

  c.llopstexto.defineTexto(QStringLiteral("2"));
  c.proxbotao.clicar();
  c.nrtTexto[2].defineTexto(QStringLiteral("3"));
  Grade& anel = c.anelplan[2];
  anel.seleciona(1, 1);
  Cola(anel, QStringLiteral("2\n5\n-7\n-4\n"));
  EXPECT_EQ(QStringLiteral("-7"), anel.celula(3, 1));
  EXPECT_EQ(QString(), c.anelplan[1].celula(1, 1)) << "only the loop shown";
  ASSERT_EQ(1u, servicos.avisos.size()) << "-4 has no row";

  // Control characters never go in, pasted or typed.
  trechos.seleciona(1, 1);
  Cola(trechos, QStringLiteral("1\x01\x1b"));
  EXPECT_EQ(QStringLiteral("1"), trechos.celula(1, 1));
}

TEST_F(ColagemTest, NumerosCopiadosNaFormaDecimalDoUsuario) {
  servicos.separador = u',';
  const struct {
    const char* celula;
    const char* copiada;
  } casos[] = {{" .4", "0,4"},       {"-.25", "-0,25"},   {" 300", "300"},   {"0.20 ", "0,2"},
               {"1e-3", "0,001"},    {"+7.", "7"},         {"2e20", "2E+20"}, {"1e400", "1e400"},
               {"0,20", "0,20"},     {"2.000,5", "2.000,5"}, {"12abc", "12abc"}, {"", ""},
               {" ", " "},           {".", "."},           {"1.5.2", "1.5.2"}, {"١", "١"}};
  for (const auto& caso : casos) {
    trechos.defineCelula(1, 1, QString::fromUtf8(caso.celula));
    trechos.seleciona(1, 1);
    trechos.copiar();
    EXPECT_EQ(QString::fromUtf8(caso.copiada) + u'\n', servicos.areaDeTransferencia) << caso.celula;
  }
}

TEST_F(ColagemTest, NaCaixaEntraSoAPrimeiraLinhaSemControles) {
  const struct {
    const char* area;
    const char* texto;
  } casos[] = {
      {"1\n4\n", "1"},      // two cells of a column
      {"1\r\n4\r\n", "1"},  // CR LF
      {"1\r4", "1"},         // CR alone ends a line too
      {"0,5\t7\n", "0,57"}, // a row: the tab goes, as typed
      {"\x07 2\x1b", " 2"},
      {"\n4", ""},
  };
  c.defineFoco(&c.totexto);
  for (const auto& caso : casos) {
    servicos.areaDeTransferencia = QString::fromUtf8(caso.area);
    c.COLAR.clicar();
    EXPECT_EQ(QString::fromUtf8(caso.texto), c.totexto.texto()) << caso.area;
  }
}

TEST_F(ColagemTest, CelulasECamposGuardamNoMaximo255Caracteres) {
  const QString cheio(255, u'7');
  const QString longo = cheio + QStringLiteral("89");
  const QString aviso =
      QStringLiteral("Um campo ou uma célula guarda no máximo 255 caracteres: o texto além deles foi "
                     "deixado de fora.");

  // Typing stops at the limit, and says so the first time only.
  trechos.seleciona(1, 1);
  trechos.defineTexto(cheio.chopped(1));
  trechos.digitar('5');
  EXPECT_TRUE(servicos.avisos.empty());
  trechos.digitar('6');
  EXPECT_EQ(cheio.chopped(1) + u'5', trechos.texto());
  ASSERT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(aviso, servicos.avisos[0].texto);
  trechos.digitar(8);
  EXPECT_EQ(254, trechos.texto().size()) << "Backspace still works";

  // A character beyond the Basic Plane counts as one and is never split.
  const char16_t par[] = {0xD83D, 0xDCA7};
  trechos.digitar(par[0]);
  trechos.digitar(par[1]);
  EXPECT_EQ(256, trechos.texto().size()) << "254 characters and a pair: 255";
  trechos.digitar(8);
  trechos.digitar('1');
  trechos.digitar(par[0]);
  trechos.digitar(par[1]);
  EXPECT_EQ(cheio.chopped(1) + u'1', trechos.texto()) << "no half of a pair";

  // Pasted values are cut, one value or a block; a text box too.
  trechos.seleciona(2, 1);
  Cola(trechos, longo);
  EXPECT_EQ(cheio, trechos.celula(2, 1));
  trechos.seleciona(3, 1);
  Cola(trechos, QStringLiteral("1\t") + longo + QStringLiteral("\n"));
  EXPECT_EQ(cheio, trechos.celula(3, 2));
  c.ihtexto.edita(longo);
  EXPECT_EQ(cheio, c.ihtexto.texto());
  c.defineFoco(&c.pctexto);
  servicos.areaDeTransferencia = longo;
  c.COLAR.clicar();
  EXPECT_EQ(cheio, c.pctexto.texto());
  EXPECT_EQ(1u, servicos.avisos.size()) << "said once";
}

} // namespace
} // namespace korva
