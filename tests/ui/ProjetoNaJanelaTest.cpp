// The main window's texts as a project value and back: nothing typed is lost
// on the way, hidden rows, columns and panels included, and the counts shown
// back shape the window as typing them does.
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"
#include "ui/ProjetoNaJanela.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

class ProjetoNaJanelaTest : public ::testing::Test {
protected:
  ProjetoNaJanelaTest() {
    teste::DigitaDuasMalhas(c);
    // Hidden texts: an eighth pipe, a third loop and a ninth node typed, then
    // the counts lowered.
    c.ntretexto.defineTexto(QStringLiteral("8"));
    c.trechoplan.defineCelula(8, 3, QStringLiteral("123,5"));
    c.ntretexto.defineTexto(QStringLiteral("7"));
    c.llopstexto.defineTexto(QStringLiteral("3"));
    c.nrtTexto[3].defineTexto(QStringLiteral("5"));
    c.anelplan[3].defineCelula(5, 1, QStringLiteral("-9"));
    c.nrtTexto[3].defineTexto(QStringLiteral("0"));
    c.llopstexto.defineTexto(QStringLiteral("2"));
    c.nsstexto.defineTexto(QStringLiteral("9"));
    c.cotaplan.defineCelula(1, 9, QStringLiteral("Pé"));
    c.nsstexto.defineTexto(QStringLiteral("6"));
  }

  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
};

TEST_F(ProjetoNaJanelaTest, ColetaTudoQueAJanelaGuarda) {
  const Projeto p = ColetaProjeto(c);
  EXPECT_EQ("7", p.NRS);
  EXPECT_EQ("2", p.LLOPS);
  EXPECT_EQ("100", p.IH);
  EXPECT_EQ(c.trechoplan.linhas(), p.linhasTrechos());
  EXPECT_EQ(c.cotaplan.colunas(), p.colunasNos());
  EXPECT_EQ("123,5", p.trechos[8][3]) << "a hidden row keeps its text";
  EXPECT_EQ("Pé", p.cotas[9]) << "a hidden column keeps its text, in UTF-8";
  ASSERT_EQ(3u, p.paineis.size()) << "a hidden panel stays";
  EXPECT_EQ("0", p.painel(3).NRT);
  EXPECT_EQ(6, p.painel(3).linhas) << "the rows of its last count above 0";
  EXPECT_EQ("-9", p.painel(3).entradas[5]);
}

TEST_F(ProjetoNaJanelaTest, MostrarOQueFoiColetadoDevolveAJanela) {
  const Projeto antes = ColetaProjeto(c);
  // Anything typed since, in shown and hidden places, goes.
  c.trechoplan.defineCelula(2, 4, QStringLiteral("lixo"));
  c.llopstexto.defineTexto(QStringLiteral("3"));
  c.nrtTexto[3].defineTexto(QStringLiteral("2"));
  c.anelplan[3].defineCelula(1, 1, QStringLiteral("4"));
  c.cotaplan.defineCelula(1, 9, QString());
  MostraProjeto(antes, c);
  EXPECT_EQ(antes, ColetaProjeto(c));
  EXPECT_EQ(c.trechoplan.linhas(), 8) << "the pipe count's rule ran";
  EXPECT_FALSE(c.nrtTexto[3].visivel()) << "loop 1 shown, as after opening a file";
  EXPECT_EQ(1, form.AnelAtual);
}

TEST_F(ProjetoNaJanelaTest, AlteracoesVoltamComAsRegrasDasContagens) {
  Projeto p = ColetaProjeto(c);
  p.NRS = "5";
  p.trechos[1][3] = "300.5";
  p.defineLLOPS("3");
  p.defineNRT(3, "4");
  form.AnelAtual = 2;
  MostraAlteracoes(p, c);
  EXPECT_EQ(p, ColetaProjeto(c));
  EXPECT_EQ(6, c.trechoplan.linhas());
  EXPECT_EQ(QStringLiteral("300.5"), c.trechoplan.celula(1, 3));
  EXPECT_EQ(5, c.anelplan[3].linhas());
  EXPECT_EQ(1, form.AnelAtual) << "the loop count changed, so its rule ran";

  form.AnelAtual = 2;
  MostraAlteracoes(ColetaProjeto(c), c);
  EXPECT_EQ(2, form.AnelAtual) << "nothing changed: no rule runs";
}

} // namespace
} // namespace korva
