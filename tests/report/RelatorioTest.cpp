// The report's rows from the model and the grids: each kind of line by
// example, empty and overflowing tables, and the gate of the results part.
#include "report/Relatorio.h"

#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <gtest/gtest.h>

#include <limits>

namespace korva {
namespace {

// Line positions, from 0, of a report with one pipe and one node.
enum Linha {
  LinhaNRS = 3,
  LinhaT = 11,
  LinhaTPC = 13,
  LinhaPC = 17,
  LinhaTitulosTrechos = 20,
  LinhaTrecho1 = 23,
  LinhaNo1 = 26,
  LinhaFormula = 28,
  LinhaIteracoes = 30,
  LinhaResultadoTrecho1 = 34,
  LinhaResultadoNo1 = 37,
  LinhaComprimento = 39,
  LinhaCusto = 41,
};

// One pipe, the one whose data row is 60 characters long, and one node,
// with the results of a calculation held in the model.
struct Exemplo {
  Exemplo() {
    DadosProblema& d = rede.dados;
    d.NRS = 1;
    d.NSS = 1;
    d.LLOPS = 0;
    d.IH = 10;
    d.T = 0.01;
    d.TPC = 0.001;
    d.NN = 1;
    d.PC = 30;
    Trecho& t = rede.trechos[1];
    t.JUNM = 1;
    t.JUNJ = 2;
    t.D = 0.15;
    t.C = 130;
    t.E = 0.1;
    t.L = 850; // the running total a calculation leaves
    t.Q = 10;
    t.VEL = 0.57;
    t.VMAX = 0.825;
    teste::PoeLinha(c.trechoplan, 1, {"1", "2", "100", "0.15", "10", "130", "0.1"});
    c.cotaplan.defineCelula(1, 1, QStringLiteral("100"));
    Juncao& no = rede.juncoes[1];
    no.COTA = 100;
    no.PRESSAO = 30;
    no.COTAPIEZ = 130;
    Resultados& r = rede.resultados;
    r.CALCULADO = true;
    r.Formulacao = 1;
    r.IT = 7;
    r.CUSTOACUM[1] = 5.5;
  }

  QStringList Linhas(QChar separador = u'.') const {
    return TextoDasLinhas(Posiciona(MontaRelatorio(rede, c.trechoplan, c.cotaplan, separador)));
  }

  Rede rede;
  ControlesKORVA c;
};

TEST(RelatorioTest, ExemplosDeLinhas) {
  struct Caso {
    const char* nome;
    void (*altera)(Rede&, ControlesKORVA&);
    QChar separador;
    int linha;
    const char* esperado;
  };
  auto nada = [](Rede&, ControlesKORVA&) {};
  const Caso casos[] = {
      {"NRS 12 termina com um branco", [](Rede& r, ControlesKORVA&) { r.dados.NRS = 12; }, u'.',
       LinhaNRS, "NÚMERO DE TRECHOS (NRS)= 12 "},
      {"T 0.01 sem zero antes do ponto", nada, u'.', LinhaT, "TOLERÂNCIA NA VAZÃO (T)= .01 (m3/s)"},
      {"T na forma geral mantém o ponto", nada, u',', LinhaT,
       "TOLERÂNCIA NA VAZÃO (T)= .01 (m3/s)"},
      {"IT 7 com dois brancos de cada lado", nada, u'.', LinhaIteracoes,
       "AS VAZÕES E VELOCIDADES APÓS  7  ITERAÇÕES SÃO"},
      {"comprimento total 850", nada, u'.', LinhaComprimento,
       "      COMPRIMENTO TOTAL DA REDE =  850 m"},
      {"custo 5.5 logo após R$", nada, u'.', LinhaCusto, "      CUSTO DAS TUBULAÇÕES = R$5.50"},
      {"custo com a vírgula do usuário", nada, u',', LinhaCusto,
       "      CUSTO DAS TUBULAÇÕES = R$5,50"},
      {"linha de dados de 60 caracteres", nada, u'.', LinhaTrecho1,
       "  1         1      2    100    0.150   10.00    130   0.1000"},
      {"padrões com a vírgula do usuário", nada, u',', LinhaTrecho1,
       "  1         1      2    100    0,150   10,00    130   0,1000"},
      {"nó 0 e C 0 deixam os campos vazios",
       [](Rede& r, ControlesKORVA&) {
         r.trechos[1].JUNM = 0;
         r.trechos[1].C = 0;
       },
       u'.', LinhaTrecho1, "  1                2    100    0.150   10.00          0.1000"},
      {"vazão inicial da grade lida até a vírgula",
       [](Rede&, ControlesKORVA& c) { c.trechoplan.defineCelula(1, 5, QStringLiteral("1,5")); },
       u'.', LinhaTrecho1, "  1         1      2    100    0.150   1.00     130   0.1000"},
      {"comprimento da grade que não é número",
       [](Rede&, ControlesKORVA& c) { c.trechoplan.defineCelula(1, 3, QStringLiteral("abc")); },
       u'.', LinhaTrecho1, "  1         1      2           0.150   10.00    130   0.1000"},
      {"trecho 12 ocupa quatro caracteres",
       [](Rede& r, ControlesKORVA& c) {
         r.dados.NRS = 12;
         r.trechos[12] = r.trechos[1];
         teste::PoeLinha(c.trechoplan, 12, {"1", "2", "100", "0.15", "10", "130", "0.1"});
       },
       u'.', LinhaTrecho1 + 11, "  12        1      2    100    0.150   10.00    130   0.1000"},
      {"cota 100", nada, u'.', LinhaNo1, "  1           100."},
      {"cota 0.5",
       [](Rede&, ControlesKORVA& c) { c.cotaplan.defineCelula(1, 1, QStringLiteral("0.5")); },
       u'.', LinhaNo1, "  1           .5"},
      {"cota 0",
       [](Rede&, ControlesKORVA& c) { c.cotaplan.defineCelula(1, 1, QStringLiteral("0")); }, u'.',
       LinhaNo1, "  1           ."},
      {"vazão equilibrada -3.4", [](Rede& r, ControlesKORVA&) { r.trechos[1].Q = -3.4; }, u'.',
       LinhaResultadoTrecho1, "  1        -3.40     0.57       0.83"},
      {"nó de resultados", nada, u'.', LinhaResultadoNo1, "  1         130.00        30.00"},
      {"escalar guardado como texto sai como está",
       [](Rede& r, ControlesKORVA&) { r.dados.PC = Campo::DeTexto(QStringLiteral("30,0")); }, u'.',
       LinhaPC, "CARGA DE PRESSÃO NO NÓ ESCOLHIDO(m.c.a.)=30,0"},
      {"escalar vazio não escreve nada", [](Rede& r, ControlesKORVA&) { r.dados.TPC = Campo(); },
       u'.', LinhaTPC, "TOLERÂNCIA NA PERDA DE CARGA (TPC)=(m)"},
      {"Hazen-Williams com hífen e branco final", nada, u'.', LinhaFormula,
       "PELA FÓRMULA DE HAZEN-WILLIAMS PARA A PERDA DE CARGA "},
      {"fórmula universal com branco final",
       [](Rede& r, ControlesKORVA&) { r.resultados.Formulacao = 2; }, u'.', LinhaFormula,
       "PELA FÓRMULA UNIVERSAL DA PERDA DE CARGA "},
  };
  for (const Caso& caso : casos) {
    Exemplo exemplo;
    caso.altera(exemplo.rede, exemplo.c);
    const QStringList linhas = exemplo.Linhas(caso.separador);
    ASSERT_LT(caso.linha, linhas.size()) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(caso.esperado), linhas[caso.linha]) << caso.nome;
  }
}

TEST(RelatorioTest, SemTrechosESemNosFicamSoOsCabecalhos) {
  Exemplo exemplo;
  exemplo.rede.dados.NRS = 0;
  exemplo.rede.dados.NSS = 0;
  const QStringList esperado{
      QStringLiteral(" D A D O S  D O S   T R E C H O S"),
      QString(),
      QStringLiteral("TRECHO     JUNM   JUNJ  L(m)   D(m)    Q(L/s)    C     E(mm)"),
      QString(),
      QStringLiteral("JUNCAO       ELEVACAO"),
      QString(),
      QStringLiteral("PELA FÓRMULA DE HAZEN-WILLIAMS PARA A PERDA DE CARGA "),
      QString(),
      QStringLiteral("AS VAZÕES E VELOCIDADES APÓS  7  ITERAÇÕES SÃO"),
      QString(),
      QString(),
      QStringLiteral("TRECHO     Q(L/s)   VEL(m/s)  VMAX(m/s)"),
      QString(),
      QStringLiteral("JUNCAO     COTA PIEZ     PRESSAO"),
      QString(),
      QStringLiteral("      COMPRIMENTO TOTAL DA REDE =  0 m"),
      QString(),
      QStringLiteral("      CUSTO DAS TUBULAÇÕES = R$0.00"),
  };
  EXPECT_EQ(esperado, exemplo.Linhas().mid(LinhaTitulosTrechos));
}

TEST(RelatorioTest, CampoQueTransbordaQuebraALinha) {
  // Eleven digits at column 13 reach column 23, past JUNJ's column 20.
  Exemplo exemplo;
  exemplo.rede.trechos[1].JUNM = 12345678901.0;
  const QStringList linhas = exemplo.Linhas();
  EXPECT_EQ(QStringLiteral("  1         12345678901"), linhas[LinhaTrecho1]);
  EXPECT_EQ(QString(19, u' ') + QStringLiteral("2    100    0.150   10.00    130   0.1000"),
            linhas[LinhaTrecho1 + 1]);
  EXPECT_EQ(QString(), linhas[LinhaTrecho1 + 2]);
  EXPECT_EQ(QStringLiteral("JUNCAO       ELEVACAO"), linhas[LinhaTrecho1 + 3]);
}

TEST(RelatorioTest, ContagensForaDasTabelasListamSoOQueElasGuardam) {
  // Counts a failed calculation leaves in the model. The totals stand at the
  // last pipe listed.
  struct Caso {
    const char* nome;
    double contagem;
    int linhasPorTabela;
    const char* comprimento;
    const char* custo;
  };
  const Caso casos[] = {
      {"150", 150, 100, "      COMPRIMENTO TOTAL DA REDE =  4321 m",
       "      CUSTO DAS TUBULAÇÕES = R$123.46"},
      {"infinita", std::numeric_limits<double>::infinity(), 100,
       "      COMPRIMENTO TOTAL DA REDE =  4321 m", "      CUSTO DAS TUBULAÇÕES = R$123.46"},
      {"negativa", -3, 0, "      COMPRIMENTO TOTAL DA REDE =  0 m",
       "      CUSTO DAS TUBULAÇÕES = R$0.00"},
  };
  for (const Caso& caso : casos) {
    Exemplo exemplo;
    Rede& rede = exemplo.rede;
    rede.dados.NRS = caso.contagem;
    rede.dados.NSS = caso.contagem;
    rede.trechos[MaxTrechos].L = 4321;
    rede.resultados.CUSTOACUM[MaxTrechos] = 123.456;
    rede.juncoes[MaxNos].PRESSAO = 12;
    rede.juncoes[MaxNos].COTA = 3;

    QStringList linhas;
    ASSERT_NO_THROW(linhas = TextoDasLinhas(LinhasDoRelatorio(rede, exemplo.c.trechoplan,
                                                              exemplo.c.cotaplan, u'.')))
        << caso.nome;
    // 38 lines of headings and totals, and each of the four tables.
    EXPECT_EQ(38 + 4 * caso.linhasPorTabela, linhas.size()) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(caso.comprimento), linhas[linhas.size() - 3]) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(caso.custo), linhas.last()) << caso.nome;
    if (caso.linhasPorTabela == MaxNos) {
      EXPECT_EQ(QStringLiteral("  100       15.00         12.00"), linhas[linhas.size() - 5])
          << caso.nome << ": the last node, its piezometric head updated";
    }
  }
}

TEST(RelatorioTest, CotasPiezometricasAtualizadasSoComOsResultados) {
  for (bool calculado : {false, true}) {
    Exemplo exemplo;
    Rede& rede = exemplo.rede;
    rede.resultados.CALCULADO = calculado;
    rede.dados.NSS = 2;
    rede.juncoes[1].PRESSAO = 31.5; // elevation 100 in the model
    rede.juncoes[2].PRESSAO = 5;
    rede.juncoes[2].COTA = 10;
    rede.juncoes[3].PRESSAO = 7; // beyond NSS
    for (int j = 1; j <= 3; ++j)
      rede.juncoes[j].COTAPIEZ = -1;
    exemplo.c.cotaplan.defineCelula(1, 1, QStringLiteral("80")); // the grid does not count

    const QStringList linhas = TextoDasLinhas(
        LinhasDoRelatorio(rede, exemplo.c.trechoplan, exemplo.c.cotaplan, u'.'));
    EXPECT_EQ(calculado ? 131.5 : -1, rede.juncoes[1].COTAPIEZ);
    EXPECT_EQ(calculado ? 15 : -1, rede.juncoes[2].COTAPIEZ);
    EXPECT_EQ(-1, rede.juncoes[3].COTAPIEZ);
    if (calculado) {
      EXPECT_EQ(QStringLiteral("  1         131.50        31.50"), linhas[LinhaResultadoNo1 + 1]);
    }
  }
}

// The report from the main window as the program leaves it, before and after
// calculations.
class PortaoResultadosTest : public ::testing::Test {
protected:
  PortaoResultadosTest() { teste::DigitaDuasMalhas(c); }

  QStringList Linhas() {
    return TextoDasLinhas(LinhasDoRelatorio(estado.rede, c.trechoplan, c.cotaplan, u'.'));
  }

  // The rows under a table's heading, up to the empty line that ends it.
  static int LinhasDaTabela(const QStringList& linhas, const QString& cabecalho) {
    qsizetype i = linhas.indexOf(cabecalho);
    if (i < 0)
      return -1;
    int n = 0;
    while (++i < linhas.size() && !linhas[i].isEmpty())
      ++n;
    return n;
  }

  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
};

TEST_F(PortaoResultadosTest, AntesDoPrimeiroCalculoSoOsDadosDoProblema) {
  // A calculation that fails fills the model's data but completes nothing.
  c.trechoplan.defineCelula(1, 6, QStringLiteral("0"));
  form.FORMULACAO_Click(1);
  ASSERT_EQ(1u, servicos.avisos.size());

  const QStringList linhas = Linhas();
  EXPECT_EQ(7, LinhasDaTabela(linhas, QStringLiteral("TRECHO     JUNM   JUNJ  L(m)   D(m)    "
                                                     "Q(L/s)    C     E(mm)")));
  EXPECT_EQ(23 + 7 + 2 + 6, linhas.size());
  EXPECT_EQ(QStringLiteral("  6           95."), linhas.last()) << "the last node data row";
}

TEST_F(PortaoResultadosTest, ResultadosDoUltimoCalculoMesmoComOsDadosMudados) {
  form.FORMULACAO_Click(2);
  form.FORMULACAO_Click(1);
  ASSERT_TRUE(servicos.avisos.empty());
  const QStringList antes = Linhas();
  const qsizetype resultados = antes.indexOf(QStringLiteral("PELA FÓRMULA DE HAZEN-WILLIAMS PARA A PERDA DE CARGA "));
  ASSERT_EQ(23 + 7 + 2 + 6 + 1, resultados);

  c.trechoplan.defineCelula(1, 3, QStringLiteral("999"));
  c.cotaplan.defineCelula(1, 1, QStringLiteral("101"));
  c.pctexto.defineTexto(QStringLiteral("45")); // the model takes it at the next calculation
  const QStringList depois = Linhas();

  EXPECT_EQ(antes.mid(resultados), depois.mid(resultados));
  EXPECT_EQ(QStringLiteral("  1         1      2    999    0.200   60.00    130   0.1000"),
            depois[LinhaTrecho1]);
  EXPECT_EQ(QStringLiteral("  1           101."), depois[LinhaTrecho1 + 7 + 2]);
  EXPECT_EQ(QStringLiteral("CARGA DE PRESSÃO NO NÓ ESCOLHIDO(m.c.a.)= 30 "), depois[LinhaPC]);
}

TEST_F(PortaoResultadosTest, CalculoQueFalhaComContagemAlemDaTabelaNaoDerrubaORelatorio) {
  form.FORMULACAO_Click(1);
  ASSERT_TRUE(servicos.avisos.empty());
  const struct Caso {
    const char* contagem;
    double NRS;
    int trechos;
  } casos[] = {{"150", 150, MaxTrechos}, {"-3", -3, 0}};
  for (const Caso& caso : casos) {
    c.ntretexto.defineTexto(QString::fromUtf8(caso.contagem));
    form.FORMULACAO_Click(1);
    ASSERT_FALSE(servicos.avisos.empty()) << caso.contagem;
    ASSERT_EQ(caso.NRS, estado.rede.dados.NRS.numero()) << "kept by the failure";

    QStringList linhas;
    ASSERT_NO_THROW(linhas = Linhas()) << caso.contagem;
    EXPECT_EQ(caso.trechos, LinhasDaTabela(linhas, QStringLiteral("TRECHO     Q(L/s)   VEL(m/s)  "
                                                                   "VMAX(m/s)")))
        << caso.contagem;
    EXPECT_EQ(6, LinhasDaTabela(linhas, QStringLiteral("JUNCAO     COTA PIEZ     PRESSAO")))
        << caso.contagem;
  }
}

} // namespace
} // namespace korva
