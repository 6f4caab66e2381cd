// The menu "Editar" without a screen: undo and redo of typing, block fills,
// pastes, cleared cells and count changes, one step per gesture; the block
// fill on selection as an option, and Ctrl+Enter's fill.
#include "tests/Arquivos.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "files/ArquivoTexto.h"
#include "ui/Historico.h"
#include "ui/KORVAForm.h"
#include "ui/ProjetoNaJanela.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

class DesfazerTest : public ::testing::Test {
protected:
  // Five pipes, each cell holding its own text, and the grid clicked; set
  // as a file would set them, so that nothing can be undone yet.
  DesfazerTest() {
    c.ntretexto.defineTexto(QStringLiteral("5"));
    for (int linha = 1; linha <= 5; ++linha)
      for (int coluna = 1; coluna <= 7; ++coluna)
        trechos.defineCelula(linha, coluna, QStringLiteral("%1.%2").arg(linha).arg(coluna));
    trechos.seleciona(1, 3);
    trechos.clicar();
    inicial = ColetaProjeto(c);
  }

  // Types into a text box key by key, as its widget reports it.
  static void Edita(Caixa& caixa, const QString& texto) {
    for (QChar ch : texto)
      caixa.edita(caixa.texto() + ch);
  }
  static void Apaga(Caixa& caixa) {
    while (!caixa.texto().isEmpty())
      caixa.edita(caixa.texto().chopped(1));
  }
  void Tecla(Grade& grade, const QString& texto) {
    for (QChar ch : texto)
      grade.digitar(ch.unicode());
  }
  void Desfaz() { c.DESFAZER.clicar(); }
  void Refaz() { c.REFAZER.clicar(); }
  // A drag from (1, 3) to (3, 5) through (2, 4), released at its end.
  void Arrasta() {
    trechos.seleciona(1, 3);
    trechos.estende(2, 4);
    trechos.estende(3, 5);
    trechos.clicar();
  }

  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
  Grade& trechos = c.trechoplan;
  Projeto inicial;
};

TEST_F(DesfazerTest, PreenchimentoPorArrastoVoltaNumPasso) {
  EXPECT_FALSE(c.DESFAZER.habilitado());
  Arrasta();
  EXPECT_EQ(QStringLiteral("1.3"), trechos.celula(3, 5)) << "selecting fills, as ever";
  EXPECT_TRUE(c.DESFAZER.habilitado());
  EXPECT_FALSE(c.REFAZER.habilitado());

  Desfaz();
  EXPECT_EQ(inicial, ColetaProjeto(c)) << "the whole block back in one step";
  EXPECT_FALSE(c.DESFAZER.habilitado()) << "the fill was the only step";
  EXPECT_TRUE(c.REFAZER.habilitado());
  Refaz();
  EXPECT_EQ(QStringLiteral("1.3"), trechos.celula(2, 4));
  EXPECT_EQ(QStringLiteral("1.3"), trechos.celula(3, 5));
  EXPECT_EQ(QStringLiteral("3.6"), trechos.celula(3, 6));

  // Two drags are two steps, even from the same cell.
  Desfaz();
  Arrasta();
  trechos.seleciona(1, 3);
  Tecla(trechos, QStringLiteral("0"));
  Arrasta();
  EXPECT_EQ(QStringLiteral("1.30"), trechos.celula(3, 5));
  Desfaz();
  EXPECT_EQ(QStringLiteral("1.3"), trechos.celula(3, 5));
  Desfaz();
  Desfaz();
  EXPECT_EQ(inicial, ColetaProjeto(c));
}

TEST_F(DesfazerTest, SemPreencherAoSelecionarSoSelecionaECtrlEnterPreenche) {
  EXPECT_TRUE(c.PREENCHER.marcado()) << "on by default";
  c.PREENCHER.clicar();
  EXPECT_FALSE(c.PREENCHER.marcado());
  EXPECT_EQ(false, servicos.preferencias.at(QStringLiteral("PreencherAoSelecionar")));

  Arrasta();
  EXPECT_EQ(inicial, ColetaProjeto(c)) << "a selection only selects";
  EXPECT_FALSE(c.DESFAZER.habilitado());
  c.defineFoco(&trechos);
  c.COPIAR.clicar();
  EXPECT_EQ(QStringLiteral("1.3\t1.4\t1.5\n2.3\t2.4\t2.5\n3.3\t3.4\t3.5\n"),
            servicos.areaDeTransferencia);

  // Ctrl+Enter fills the block from its anchor, and is one step.
  c.PREENCHERBLOCO.clicar();
  for (int linha = 1; linha <= 3; ++linha)
    for (int coluna = 3; coluna <= 5; ++coluna)
      EXPECT_EQ(QStringLiteral("1.3"), trechos.celula(linha, coluna)) << linha << "," << coluna;
  EXPECT_EQ(QStringLiteral("3.6"), trechos.celula(3, 6));
  Desfaz();
  EXPECT_EQ(inicial, ColetaProjeto(c));

  // The loop grids fill no block, not even on Ctrl+Enter.
  Edita(c.llopstexto, QStringLiteral("1"));
  Edita(c.nrtTexto[1], QStringLiteral("3"));
  Grade& anel = c.anelplan[1];
  anel.seleciona(1, 1);
  Tecla(anel, QStringLiteral("4"));
  anel.estende(3, 1);
  c.defineFoco(&anel);
  c.PREENCHERBLOCO.clicar();
  EXPECT_EQ(QString(), anel.celula(2, 1));
}

TEST_F(DesfazerTest, OpcaoVemDaPreferenciaGuardada) {
  servicos.preferencias[QStringLiteral("PreencherAoSelecionar")] = false;
  EstadoPrograma outroEstado;
  KORVAForm outro(outroEstado, servicos);
  EXPECT_FALSE(outro.controles.PREENCHER.marcado());
  outro.controles.PREENCHER.clicar();
  EXPECT_TRUE(servicos.preferencias.at(QStringLiteral("PreencherAoSelecionar")));
}

TEST_F(DesfazerTest, DigitarNumaCelulaOuCampoEUmPassoPorLugar) {
  trechos.seleciona(2, 3);
  Tecla(trechos, QStringLiteral("\b\b\b120"));
  trechos.seleciona(2, 4);
  Tecla(trechos, QStringLiteral("9"));
  trechos.seleciona(2, 3); // back in the first cell: a new step
  Tecla(trechos, QStringLiteral("5"));
  Edita(c.ihtexto, QStringLiteral("100"));
  Edita(c.pctexto, QStringLiteral("30"));
  EXPECT_EQ(QStringLiteral("1205"), trechos.celula(2, 3));

  const struct {
    QString ih, pc, celula23, celula24;
  } passos[] = {{"100", "", "1205", "2.49"},
                {"", "", "1205", "2.49"},
                {"", "", "120", "2.49"},
                {"", "", "120", "2.4"},
                {"", "", "2.3", "2.4"}};
  for (const auto& passo : passos) {
    Desfaz();
    EXPECT_EQ(passo.ih, c.ihtexto.texto());
    EXPECT_EQ(passo.pc, c.pctexto.texto());
    EXPECT_EQ(passo.celula23, trechos.celula(2, 3));
    EXPECT_EQ(passo.celula24, trechos.celula(2, 4));
  }
  EXPECT_EQ(inicial, ColetaProjeto(c));
  Desfaz(); // nothing left: nothing changes
  EXPECT_EQ(inicial, ColetaProjeto(c));
  for (int i = 0; i < 5; ++i)
    Refaz();
  EXPECT_EQ(QStringLiteral("30"), c.pctexto.texto());
  EXPECT_EQ(QStringLiteral("1205"), trechos.celula(2, 3));

  // A new gesture after undoing drops what could be redone.
  Desfaz();
  Edita(c.nntexto, QStringLiteral("1"));
  EXPECT_FALSE(c.REFAZER.habilitado());
}

TEST_F(DesfazerTest, ColarELimparSaoUmPassoCada) {
  c.PREENCHER.clicar(); // selecting the block to clear must not fill it
  c.defineFoco(&trechos);
  trechos.seleciona(2, 1);
  servicos.areaDeTransferencia = QStringLiteral("a\tb\nc\td\n");
  c.COLAR.clicar();
  EXPECT_EQ(QStringLiteral("d"), trechos.celula(3, 2));
  trechos.seleciona(4, 5);
  trechos.estende(5, 7);
  c.LIMPAR.clicar();
  EXPECT_EQ(QString(), trechos.celula(5, 7));
  EXPECT_EQ(QStringLiteral("5.4"), trechos.celula(5, 4));
  trechos.colar(); // Ctrl+V in the grid itself
  EXPECT_EQ(QStringLiteral("a"), trechos.celula(4, 5));

  Desfaz();
  EXPECT_EQ(QString(), trechos.celula(4, 5));
  Desfaz();
  EXPECT_EQ(QStringLiteral("5.7"), trechos.celula(5, 7));
  EXPECT_EQ(QStringLiteral("d"), trechos.celula(3, 2));
  Desfaz();
  EXPECT_EQ(inicial, ColetaProjeto(c));

  // In a text box: copy its text, paste the clipboard's first line, clear it.
  Edita(c.totexto, QStringLiteral("0.01"));
  c.defineFoco(&c.totexto);
  c.COPIAR.clicar();
  EXPECT_EQ(QStringLiteral("0.01"), servicos.areaDeTransferencia);
  c.LIMPAR.clicar();
  EXPECT_EQ(QString(), c.totexto.texto());
  servicos.areaDeTransferencia = QStringLiteral("0,5\t7\r\nx");
  c.COLAR.clicar();
  EXPECT_EQ(QStringLiteral("0,57"), c.totexto.texto()) << "the first line, no control characters";
  Desfaz();
  Desfaz();
  EXPECT_EQ(QStringLiteral("0.01"), c.totexto.texto());
}

TEST_F(DesfazerTest, DesfazerUmaContagemDevolveOQueElaMostrava) {
  // The pipe count: 5 retyped as 12 is one step; undoing shows five rows.
  Apaga(c.ntretexto);
  Edita(c.ntretexto, QStringLiteral("12"));
  trechos.defineCelulaAtual(11, 3);
  Tecla(trechos, QStringLiteral("7"));
  EXPECT_EQ(13, trechos.linhas());
  Desfaz();
  EXPECT_EQ(QString(), trechos.celula(11, 3));
  EXPECT_EQ(13, trechos.linhas());
  Desfaz(); // the count deleted and retyped in its field: one step
  EXPECT_EQ(QStringLiteral("5"), c.ntretexto.texto());
  EXPECT_EQ(6, trechos.linhas());
  EXPECT_TRUE(trechos.habilitado());
  EXPECT_EQ(inicial, ColetaProjeto(c));

  // The loop count: panels and their entries come and go with it.
  Edita(c.llopstexto, QStringLiteral("3"));
  c.proxbotao.clicar();
  c.proxbotao.clicar();
  Edita(c.nrtTexto[3], QStringLiteral("2"));
  c.anelplan[3].seleciona(2, 1);
  Tecla(c.anelplan[3], QStringLiteral("-4"));
  EXPECT_TRUE(c.anelplan[3].habilitado());
  Desfaz();
  Desfaz();
  EXPECT_EQ(QString(), c.nrtTexto[3].texto());
  EXPECT_FALSE(c.anelplan[3].habilitado()) << "a loop grid without a count is disabled";
  EXPECT_EQ(2, c.anelplan[3].linhas());
  Desfaz();
  Projeto agora = ColetaProjeto(c);
  EXPECT_EQ(PainelAnel{}, agora.painel(3)) << "panels created since are empty again";
  agora.paineis.resize(1);
  EXPECT_EQ(inicial, agora);
  EXPECT_FALSE(c.anelframe.habilitado());
  Refaz();
  EXPECT_EQ(QStringLiteral("3"), c.llopstexto.texto());
  EXPECT_TRUE(c.anelframe.habilitado());
  EXPECT_EQ(1, form.AnelAtual) << "a changed loop count shows loop 1";
  Refaz();
  Refaz();
  EXPECT_EQ(QStringLiteral("-4"), c.anelplan[3].celula(2, 1));
  EXPECT_EQ(3, c.anelplan[3].linhas());
  EXPECT_EQ(3, form.AnelAtual) << "and loop 3's redone entries show loop 3";
}

TEST_F(DesfazerTest, DesfazerNumAnelEscondidoMostraEsseAnel) {
  Edita(c.llopstexto, QStringLiteral("3"));
  c.proxbotao.clicar();
  Edita(c.nrtTexto[2], QStringLiteral("2"));
  c.anelplan[2].seleciona(1, 1);
  Tecla(c.anelplan[2], QStringLiteral("5"));
  c.antebotao.clicar();
  ASSERT_EQ(1, form.AnelAtual);

  Desfaz();
  EXPECT_EQ(2, form.AnelAtual);
  EXPECT_EQ(QStringLiteral("Anel 2"), c.anelframe.legenda());
  EXPECT_TRUE(c.anelplan[2].visivel());
  EXPECT_FALSE(c.anelplan[1].visivel());
  EXPECT_TRUE(c.antebotao.habilitado());
  EXPECT_TRUE(c.proxbotao.habilitado());
  EXPECT_EQ(QString(), c.anelplan[2].celula(1, 1));

  c.antebotao.clicar();
  Refaz();
  EXPECT_EQ(2, form.AnelAtual);
  EXPECT_EQ(QStringLiteral("5"), c.anelplan[2].celula(1, 1));
  Desfaz(); // the shown loop's change: it stays on show
  EXPECT_EQ(2, form.AnelAtual);
}

TEST_F(DesfazerTest, OProgramaNaoRegistraPassosEAbrirLimpaOHistorico) {
  // The calculation writes its corrected commas back: no step of the user's.
  Edita(c.totexto, QStringLiteral("0,5"));
  form.FORMULACAO_Click(1);
  EXPECT_EQ(QStringLiteral("0.5"), c.totexto.texto());
  Desfaz();
  EXPECT_EQ(QString(), c.totexto.texto());
  EXPECT_FALSE(c.DESFAZER.habilitado());

  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("rede.KRV"));
  EstadoPrograma outroEstado;
  teste::ServicosFalsos outros;
  {
    KORVAForm gravador(outroEstado, outros);
    teste::DigitaDuasMalhas(gravador.controles);
    outros.arquivos.push_back(caminho);
    gravador.arquivo.salvacomo_Click();
  }
  Arrasta();
  ASSERT_TRUE(form.arquivo.Abre(caminho));
  EXPECT_FALSE(c.DESFAZER.habilitado());
  EXPECT_FALSE(c.REFAZER.habilitado());
  const Projeto aberto = ColetaProjeto(c);
  Desfaz();
  EXPECT_EQ(aberto, ColetaProjeto(c));
}

TEST(HistoricoTest, PassosAlemDoLimiteEsquecemOMaisAntigo) {
  Historico historico;
  auto projeto = [](int n) {
    Projeto p;
    p.IH = std::to_string(n);
    return p;
  };
  const int passos = static_cast<int>(Historico::MaxPassos) + 5;
  for (int n = 1; n <= passos; ++n)
    historico.Registra(projeto(n - 1), projeto(n));
  Projeto agora = projeto(passos);
  for (std::size_t i = 0; i < Historico::MaxPassos; ++i) {
    std::optional<Projeto> anterior = historico.Desfaz(agora);
    ASSERT_TRUE(anterior) << i;
    agora = *anterior;
  }
  EXPECT_EQ("5", agora.IH) << "the five oldest steps are gone";
  EXPECT_FALSE(historico.Desfaz(agora));
  EXPECT_TRUE(historico.podeRefazer());
}

} // namespace
} // namespace korva
