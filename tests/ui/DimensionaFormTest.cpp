// The "Dimensionar diâmetros" window without a screen and with a stand-in for
// the search: the catalogue edited, opened and saved, the request the window
// builds, the progress and "Parar", the result table, "Aplicar" as one undo
// step while the project is still the one sized, and the failures.
#include "calc/Calculo.h"
#include "dimensiona/Catalogo.h"
#include "files/ArquivoTexto.h"
#include "model/Numeros.h"
#include "tests/Arquivos.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/EdicaoGrade.h"
#include "ui/KORVAForm.h"
#include "ui/ProjetoNaJanela.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace korva {
namespace {

using D = ControlesDimensiona;

// The search as the test scripts it: records what it was asked, reports the
// progress given, one at a time, and returns `resultado`, interrupted when
// `continua` said no.
struct BuscaFalsa {
  std::vector<Rede> redes;
  std::vector<Catalogo> catalogos;
  std::vector<PedidoDimensionamento> pedidos;
  std::vector<ProgressoDimensionamento> progressos;
  std::function<void(std::size_t)> aposRelato; // what the user does meanwhile
  std::vector<bool> respostas;                 // what `continua` answered
  ResultadoDimensionamento resultado;
  bool falha = false; // no choice of diameters mends the network

  ResultadoDimensionamento Busca(const Rede& rede, const Catalogo& catalogo,
                                 const PedidoDimensionamento& pedido,
                                 const ContinuaDimensionamento& continua) {
    redes.push_back(rede);
    catalogos.push_back(catalogo);
    pedidos.push_back(pedido);
    if (falha)
      throw FalhaCalculo("nó isolado", FalhaCalculo::Tipo::PressoesSemLigacao);
    ResultadoDimensionamento devolvido = resultado;
    for (std::size_t i = 0; i < progressos.size(); ++i) {
      respostas.push_back(continua(progressos[i]));
      if (aposRelato)
        aposRelato(i);
      if (!respostas.back()) {
        devolvido.interrompido = true;
        break;
      }
    }
    return devolvido;
  }
};

// Pipes 1 and 5 of the two-loop network get other catalogue sizes.
ResultadoDimensionamento Proposta() {
  ResultadoDimensionamento r;
  r.viavel = true;
  r.equilibrado = true;
  r.avaliacoes = 777;
  r.diametros = {0, 250, 150, 150, 100, 75, 150, 200};
  r.custo = 4000;
  r.custoAtual = 5000;
  r.menorPressao = 12.345;
  r.noMenorPressao = 6;
  return r;
}

QString Legenda(std::string_view modelo) { return QTexto(modelo); }

class DimensionaFormTest : public ::testing::Test {
protected:
  DimensionaFormTest() {
    teste::DigitaDuasMalhas(c);
    form.ferramentas.dimensionador = [this](const Rede& rede, const Catalogo& catalogo,
                                const PedidoDimensionamento& pedido,
                                const ContinuaDimensionamento& continua) {
      return busca.Busca(rede, catalogo, pedido, continua);
    };
    busca.resultado = Proposta();
  }

  DimensionaForm& Abre() {
    form.ferramentas.DIMENSIONAR_Click();
    EXPECT_NE(nullptr, form.ferramentas.dimensionamento());
    return *form.ferramentas.dimensionamento();
  }

  // "Dimensionar", the search run to its end and its result shown.
  void Dimensiona(DimensionaForm& janela) {
    janela.controles.dimensionarbotao.clicar();
    servicos.RodaTarefas();
    servicos.RodaNaJanela();
  }

  QString UltimoAviso() const {
    return servicos.avisos.empty() ? QString() : servicos.avisos.back().texto;
  }

  QTemporaryDir pasta;
  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  BuscaFalsa busca;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
};

TEST_F(DimensionaFormTest, AbreComOCatalogoPadraoETodosOsTrechosLivres) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  EXPECT_EQ(&janela.controles, servicos.janelas.back());
  EXPECT_TRUE(d.janela().visivel());
  const Catalogo padrao = CatalogoPadrao();
  ASSERT_EQ(static_cast<int>(padrao.size()) + 1, d.catalogoplan.linhas());
  EXPECT_EQ(QStringLiteral("50"), d.catalogoplan.celula(1, D::Diametro));
  EXPECT_EQ(QStringLiteral("600"), d.catalogoplan.celula(11, D::Diametro));
  EXPECT_EQ(Legenda(texto::DimNotaPadrao), d.notaLabel.legenda());
  ASSERT_EQ(8, d.trechosplan.linhas());
  const QStringList atuais{"200.0", "150.0", "150.0", "100.0", "100.0", "150.0", "200.0"};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(QString::number(i), d.trechosplan.celula(i, 0));
    EXPECT_EQ(QStringLiteral("X"), d.trechosplan.celula(i, D::Livre)) << i;
    EXPECT_EQ(atuais[i - 1], d.trechosplan.celula(i, D::Atual)) << i;
    EXPECT_TRUE(d.trechosplan.celula(i, D::Proposto).isEmpty()) << i;
  }
  EXPECT_EQ(QStringLiteral("10"), d.pressaotexto.texto()) << "the built-in criteria";
  EXPECT_EQ(QStringLiteral("1"), d.sementetexto.texto());
  EXPECT_EQ(QStringLiteral("100000"), d.avaliacoestexto.texto());
  EXPECT_TRUE(d.tempotexto.texto().isEmpty());
  EXPECT_TRUE(d.hazenmarca.marcada());
  EXPECT_FALSE(d.universalmarca.marcada());
  EXPECT_EQ(Marca::Forma::Opcao, d.universalmarca.forma());
  EXPECT_FALSE(d.velocidademarca.marcada()) << "pressures only, as the batch command";
  EXPECT_EQ(Marca::Forma::Caixa, d.velocidademarca.forma());
  EXPECT_EQ(QStringLiteral("Respeitar a velocidade limite (VMAX de cada trecho)"),
            d.velocidademarca.legenda());
  d.velocidademarca.clicar();
  EXPECT_TRUE(d.velocidademarca.marcada());
  EXPECT_TRUE(d.menus().empty()) << "the options are in the window itself";
  EXPECT_FALSE(d.pararbotao.habilitado());
  EXPECT_FALSE(d.aplicarbotao.habilitado());

  // Brought forward again, it shows the diameters typed meanwhile, read as
  // the calculation reads them.
  c.trechoplan.defineCelula(2, 4, QStringLiteral("0,25"));
  c.trechoplan.defineCelula(3, 4, QStringLiteral("zero"));
  form.ferramentas.DIMENSIONAR_Click();
  EXPECT_EQ(QStringLiteral("250.0"), d.trechosplan.celula(2, D::Atual));
  EXPECT_TRUE(d.trechosplan.celula(3, D::Atual).isEmpty());

  // The menu again brings the same window forward, with the pipes now typed.
  c.ntretexto.defineTexto(QStringLiteral("5"));
  form.ferramentas.DIMENSIONAR_Click();
  EXPECT_EQ(&janela, form.ferramentas.dimensionamento());
  EXPECT_EQ(6, janela.controles.trechosplan.linhas());
}

TEST_F(DimensionaFormTest, CatalogoEditadoNaGrade) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  // Every row but the first two removed; one typed after them.
  d.catalogoplan.defineCelulaAtual(3, D::Diametro);
  for (int i = 0; i < 9; ++i)
    d.removerbotao.clicar();
  ASSERT_EQ(3, d.catalogoplan.linhas());
  d.acrescentarbotao.clicar();
  ASSERT_EQ(4, d.catalogoplan.linhas());
  EXPECT_EQ(QStringLiteral("3"), d.catalogoplan.celula(3, 0));
  EXPECT_EQ(3, d.catalogoplan.linha());
  for (QChar ch : QStringLiteral("62,5"))
    janela.catalogoplan_KeyPress(ch.unicode());
  d.catalogoplan.defineCelulaAtual(3, D::Custo);
  for (QChar ch : QStringLiteral("30"))
    janela.catalogoplan_KeyPress(ch.unicode());
  d.acrescentarbotao.clicar(); // left blank: not a pipe
  EXPECT_TRUE(d.catalogoplan.celula(4, D::Diametro).isEmpty())
      << "a removed row's text does not come back";

  Dimensiona(janela);
  ASSERT_EQ(1u, busca.catalogos.size()) << UltimoAviso().toStdString();
  const Catalogo& lido = busca.catalogos[0];
  ASSERT_EQ(3u, lido.size());
  EXPECT_EQ(50, lido[0].diametro);
  EXPECT_EQ(62.5, lido[1].diametro) << "in increasing diameter";
  EXPECT_EQ(30, lido[1].custoPorMetro);
  EXPECT_EQ(75, lido[2].diametro);
  const Catalogo padrao = CatalogoPadrao();
  EXPECT_NEAR(padrao[1].custoPorMetro, lido[2].custoPorMetro, 1e-12 * padrao[1].custoPorMetro)
      << "the grid keeps the default's costs as they are";

  // The last row removed leaves one blank row: an empty catalogue.
  d.catalogoplan.defineCelulaAtual(1, D::Diametro);
  for (int i = 0; i < 5; ++i)
    d.removerbotao.clicar();
  EXPECT_EQ(2, d.catalogoplan.linhas());
  d.dimensionarbotao.clicar();
  EXPECT_EQ(QStringLiteral("O catálogo não tem nenhum tubo."), UltimoAviso());
  EXPECT_EQ(1u, busca.pedidos.size()) << "no search";
}

// The note names where the catalogue came from only while its rows are as
// they came: every edit that changes them says it was changed.
TEST_F(DimensionaFormTest, NotaDizDeOndeVemOCatalogo) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  const QString padrao = Legenda(texto::DimNotaPadrao);
  const QString alterado = Legenda(texto::DimNotaAlterado);
  Grade& g = d.catalogoplan;

  d.acrescentarbotao.clicar(); // a blank row is no pipe
  EXPECT_EQ(padrao, d.notaLabel.legenda());
  EXPECT_EQ(12, g.linha());
  EXPECT_EQ(D::Diametro, g.coluna());
  EXPECT_EQ(&g, d.foco()) << "the new row's first cell takes the typing";
  for (QChar ch : QStringLiteral("700"))
    janela.catalogoplan_KeyPress(ch.unicode());
  EXPECT_EQ(alterado, d.notaLabel.legenda()) << "typed";
  for (int i = 0; i < 3; ++i)
    janela.catalogoplan_KeyPress(TeclaRetrocesso);
  EXPECT_EQ(padrao, d.notaLabel.legenda()) << "as it came again";

  g.defineCelulaAtual(2, D::Diametro);
  d.removerbotao.clicar();
  EXPECT_EQ(alterado, d.notaLabel.legenda()) << "a row removed";
  d.padraobotao.clicar();
  EXPECT_EQ(padrao, d.notaLabel.legenda());
  EXPECT_EQ(static_cast<int>(CatalogoPadrao().size()) + 1, g.linhas());
  EXPECT_EQ(QStringLiteral("75"), g.celula(2, D::Diametro));

  g.seleciona(1, D::Custo);
  servicos.areaDeTransferencia = QStringLiteral("12\n");
  g.colar();
  EXPECT_EQ(alterado, d.notaLabel.legenda()) << "pasted";

  const QString arquivo = pasta.filePath(QStringLiteral("meu.csv"));
  servicos.arquivos.push_back(arquivo);
  d.salvarcatalogobotao.clicar();
  EXPECT_EQ(QStringLiteral("Catálogo gravado em %1.").arg(arquivo), d.notaLabel.legenda());
  g.defineCelula(3, D::Custo, QStringLiteral("99"));
  EXPECT_EQ(alterado, d.notaLabel.legenda());
  servicos.arquivos.push_back(arquivo);
  d.abrircatalogobotao.clicar();
  EXPECT_EQ(QStringLiteral("Catálogo lido de %1.").arg(arquivo), d.notaLabel.legenda());
  EXPECT_EQ(QStringLiteral("12.00"), g.celula(1, D::Custo));

  // Back to the default, a window opened later starts with it.
  d.padraobotao.clicar();
  EXPECT_TRUE(servicos.PreferenciaTexto(QStringLiteral("UltimoCatalogo")).isEmpty());
  janela.fecharbotao_Click();
  DimensionaForm& outra = Abre();
  EXPECT_EQ(padrao, outra.controles.notaLabel.legenda());
  EXPECT_EQ(QStringLiteral("9.54"), outra.controles.catalogoplan.celula(1, D::Custo));
}

TEST_F(DimensionaFormTest, CatalogoColadoDeUmaPlanilha) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  // Four rows pasted from row 7 of eight: the grid grows by two.
  d.catalogoplan.defineCelulaAtual(9, D::Diametro);
  for (int i = 0; i < 3; ++i)
    d.removerbotao.clicar();
  ASSERT_EQ(9, d.catalogoplan.linhas());
  d.catalogoplan.seleciona(7, D::Diametro);
  servicos.areaDeTransferencia =
      QStringLiteral("700\t400\r\n800\t500\r\n900\t600\r\n1000\t700\r\n");
  d.catalogoplan.colar();
  ASSERT_EQ(11, d.catalogoplan.linhas()) << "grown to the last row pasted";
  EXPECT_EQ(QStringLiteral("10"), d.catalogoplan.celula(10, 0));
  EXPECT_EQ(QStringLiteral("1000"), d.catalogoplan.celula(10, D::Diametro));
  EXPECT_EQ(QStringLiteral("700"), d.catalogoplan.celula(10, D::Custo));
  EXPECT_EQ(QStringLiteral("250"), d.catalogoplan.celula(6, D::Diametro)) << "untouched above";

  d.catalogoplan.seleciona(10, D::Diametro);
  d.catalogoplan.estende(9, D::Custo);
  servicos.separador = u',';
  d.catalogoplan.copiar();
  EXPECT_EQ(QStringLiteral("900\t600\n1000\t700\n"), servicos.areaDeTransferencia);

  Dimensiona(janela);
  ASSERT_EQ(1u, busca.catalogos.size()) << UltimoAviso().toStdString();
  EXPECT_EQ(10u, busca.catalogos[0].size());
  EXPECT_EQ(1000, busca.catalogos[0].back().diametro);
}

TEST_F(DimensionaFormTest, LinhaDoCatalogoQueNaoSeLe) {
  struct Caso {
    QString diametro, custo;
    QString mensagem;
  };
  const Caso casos[] = {
      {"cem", "10", "Linha 2 do catálogo: esperava um diâmetro e um custo por metro."},
      {"100", "", "Linha 2 do catálogo: esperava um diâmetro e um custo por metro."},
      {"100 mm", "10", "Linha 2 do catálogo: esperava um diâmetro e um custo por metro."},
      {"0", "10", "Linha 2 do catálogo: o diâmetro e o custo devem ser positivos."},
      {"100", "-1", "Linha 2 do catálogo: o diâmetro e o custo devem ser positivos."},
      {"50", "10", "Linha 2 do catálogo: diâmetro repetido."},
      {"50,00000000000001", "10",
       "Linha 2 do catálogo: diâmetro igual ao de outra linha até o 15º algarismo, que o "
       "catálogo gravado não distinguiria."},
      {"1e300", "10",
       "Linha 2 do catálogo: nenhum tubo tem esse diâmetro ou esse custo (o diâmetro vai de 1 a "
       "10000 mm, o custo até R$ 1000000 por metro)."},
  };
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  for (const Caso& caso : casos) {
    d.catalogoplan.defineCelula(2, D::Diametro, caso.diametro);
    d.catalogoplan.defineCelula(2, D::Custo, caso.custo);
    servicos.avisos.clear();
    d.dimensionarbotao.clicar();
    EXPECT_EQ(caso.mensagem, UltimoAviso()) << caso.diametro.toStdString();
    d.salvarcatalogobotao.clicar();
    EXPECT_EQ(2u, servicos.avisos.size()) << "nor saved";
  }
  EXPECT_TRUE(busca.pedidos.empty());
  EXPECT_TRUE(servicos.dialogos.empty());
}

TEST_F(DimensionaFormTest, CatalogoSalvoEAbertoComoCsv) {
  const QString arquivo = pasta.filePath(QStringLiteral("tubos.csv"));
  for (QChar separador : {u'.', u','}) {
    servicos.separador = separador;
    DimensionaForm& janela = Abre();
    D& d = janela.controles;
    d.catalogoplan.defineCelulaAtual(3, D::Diametro); // the second turn opens with two rows
    while (d.catalogoplan.linhas() > 3)
      d.removerbotao.clicar();
    d.catalogoplan.defineCelula(2, D::Custo, separador == u',' ? "12,5" : "12.5");
    servicos.arquivos.push_back(arquivo);
    servicos.respostas.push_back(true); // replace the file of the first turn
    d.salvarcatalogobotao.clicar();
    ASSERT_EQ(1u, servicos.dialogos.size()) << UltimoAviso().toStdString();
    EXPECT_TRUE(servicos.dialogos[0].salvar);
    EXPECT_EQ(QStringList({"*.csv", "*.CSV"}), servicos.dialogos[0].filtro.padroes);
    // The default's price shows in cents and is saved exact.
    EXPECT_EQ(separador == u',' ? "9,54" : "9.54", Utf8(d.catalogoplan.celula(1, D::Custo)));
    const std::string exato = TextoNumeroSimples(CatalogoPadrao()[0].custoPorMetro,
                                                 separador == u',' ? "," : ".");
    const std::string esperado =
        separador == u',' ? "diametro_mm;custo_m\r\n50;" + exato + "\r\n75;12,5\r\n"
                          : "diametro_mm,custo_m\r\n50," + exato + "\r\n75,12.5\r\n";
    EXPECT_EQ(esperado, teste::BytesDe(Caminho(arquivo)));
    EXPECT_EQ(arquivo, servicos.PreferenciaTexto(QStringLiteral("UltimoCatalogo")));
    janela.fecharbotao_Click();
    servicos.dialogos.clear();
  }

  // A window opened later starts with the catalogue saved last.
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  EXPECT_EQ(3, d.catalogoplan.linhas());
  EXPECT_EQ(QStringLiteral("12,50"), d.catalogoplan.celula(2, D::Custo));
  EXPECT_EQ(QStringLiteral("Catálogo lido de %1.").arg(arquivo), d.notaLabel.legenda());

  // Another file opened; one that does not read leaves the grid as it was.
  const QString outro = pasta.filePath(QStringLiteral("outro.csv"));
  ASSERT_TRUE(GravaBytes(Caminho(outro), "diametro_mm,custo_m\n100,50.5\n80,40\n"));
  servicos.arquivos.push_back(outro);
  d.abrircatalogobotao.clicar();
  EXPECT_FALSE(servicos.dialogos.back().salvar);
  ASSERT_EQ(3, d.catalogoplan.linhas());
  EXPECT_EQ(QStringLiteral("80"), d.catalogoplan.celula(1, D::Diametro));
  EXPECT_EQ(QStringLiteral("50,50"), d.catalogoplan.celula(2, D::Custo));
  EXPECT_EQ(outro, servicos.PreferenciaTexto(QStringLiteral("UltimoCatalogo")));

  const QString ruim = pasta.filePath(QStringLiteral("ruim.csv"));
  ASSERT_TRUE(GravaBytes(Caminho(ruim), "diametro_mm,custo_m\n100,abc\n"));
  servicos.arquivos.push_back(ruim);
  d.abrircatalogobotao.clicar();
  const LeituraCatalogo erro = LeCatalogo("diametro_mm,custo_m\n100,abc\n");
  EXPECT_EQ(QStringLiteral("O catálogo %1 não pôde ser lido: %2").arg(ruim, QTexto(erro.erro)),
            UltimoAviso());
  EXPECT_EQ(QStringLiteral("80"), d.catalogoplan.celula(1, D::Diametro));
  EXPECT_EQ(outro, servicos.PreferenciaTexto(QStringLiteral("UltimoCatalogo")));

  servicos.arquivos.push_back(pasta.filePath(QStringLiteral("nenhum.csv")));
  d.abrircatalogobotao.clicar();
  EXPECT_TRUE(UltimoAviso().startsWith(QStringLiteral("O catálogo %1 não pôde ser lido: ")
                                           .arg(pasta.filePath(QStringLiteral("nenhum.csv")))));
}

TEST_F(DimensionaFormTest, PedidoDaJanela) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  d.trechosplan.seleciona(3, D::Livre);
  d.trechosplan.clicar(); // pipe 3 held
  d.trechosplan.seleciona(6, D::Atual);
  d.trechosplan.clicar();     // outside the column: nothing
  d.trechosplan.digitar(' '); // pipe 6 held
  d.trechosplan.seleciona(2, D::Proposto);
  d.trechosplan.digitar(' ');
  d.trechosplan.digitar(' '); // pipe 2 held and freed again
  EXPECT_TRUE(d.trechosplan.celula(3, D::Livre).isEmpty());
  EXPECT_TRUE(d.trechosplan.celula(6, D::Livre).isEmpty());
  EXPECT_EQ(QStringLiteral("X"), d.trechosplan.celula(2, D::Livre));
  d.universalmarca.clicar();
  d.universalmarca.clicar(); // marked still
  EXPECT_TRUE(d.universalmarca.marcada());
  EXPECT_FALSE(d.hazenmarca.marcada()) << "one option of the two";
  d.velocidademarca.clicar();
  d.velocidademarca.clicar(); // on and off again
  EXPECT_FALSE(d.velocidademarca.marcada());
  d.pressaotexto.defineTexto(QStringLiteral("12,5"));
  d.sementetexto.defineTexto(QStringLiteral("42"));
  d.avaliacoestexto.defineTexto(QStringLiteral(" 5000 "));
  d.tempotexto.defineTexto(QStringLiteral("30"));
  Dimensiona(janela);

  ASSERT_EQ(1u, busca.pedidos.size()) << UltimoAviso().toStdString();
  const PedidoDimensionamento& p = busca.pedidos[0];
  EXPECT_EQ(Lei::Universal, p.lei);
  EXPECT_FALSE(p.limitaVelocidade);
  EXPECT_EQ(12.5, p.criterios.pressaoMinima);
  EXPECT_EQ(Criterios{}.pressaoEstaticaMaxima, p.criterios.pressaoEstaticaMaxima);
  EXPECT_FALSE(p.criterios.velocidadeMaxima);
  EXPECT_EQ(42u, p.semente);
  EXPECT_EQ(5000, p.avaliacoes);
  EXPECT_EQ(std::optional<double>(30), p.tempo);
  EXPECT_EQ(0, p.linhas) << "every core";
  EXPECT_EQ(std::vector<bool>({true, true, true, false, true, true, false, true}), p.livres);
  const Rede& lida = busca.redes[0];
  EXPECT_EQ(7, Alcance(lida.dados.NRS, lida.trechos));
  EXPECT_EQ(0.20, lida.trechos[1].D.numero());
  EXPECT_TRUE(estado.rede.dados.NRS.vazio()) << "the program's model is not read into";

  // Back to Hazen-Williams and the limit: the next request says so.
  d.hazenmarca.clicar();
  EXPECT_FALSE(d.universalmarca.marcada());
  d.velocidademarca.clicar();
  d.tempotexto.defineTexto(QString());
  Dimensiona(janela);
  ASSERT_EQ(2u, busca.pedidos.size());
  EXPECT_EQ(Lei::HazenWilliams, busca.pedidos[1].lei);
  EXPECT_TRUE(busca.pedidos[1].limitaVelocidade);
  EXPECT_FALSE(busca.pedidos[1].tempo);
}

// The law's options: each click marks its option alone and the request takes
// its law; the window opens with the law of the latest calculation.
TEST_F(DimensionaFormTest, CadaOpcaoDeLeiMarcaSoElaEVaiAoPedido) {
  form.FORMULACAO_Click(3);
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  Marca* const opcoes[] = {&d.hazenmarca, &d.universalmarca, &d.epanetmarca};
  const auto Marcadas = [&] {
    std::vector<bool> marcadas;
    for (const Marca* opcao : opcoes)
      marcadas.push_back(opcao->marcada());
    return marcadas;
  };
  EXPECT_EQ((std::vector<bool>{false, false, true}), Marcadas()) << "EPANET's constants calculated";
  EXPECT_EQ(Marca::Forma::Opcao, d.epanetmarca.forma());
  EXPECT_EQ(Legenda(texto::HazenWilliamsEpanet), d.epanetmarca.legenda());

  const struct {
    Marca* opcao;
    Lei lei;
    std::vector<bool> marcadas;
  } casos[] = {{&d.universalmarca, Lei::Universal, {false, true, false}},
               {&d.epanetmarca, Lei::HazenWilliamsEpanet, {false, false, true}},
               {&d.hazenmarca, Lei::HazenWilliams, {true, false, false}},
               {&d.epanetmarca, Lei::HazenWilliamsEpanet, {false, false, true}}};
  std::size_t pedidos = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.opcao->nome().toStdString());
    caso.opcao->clicar();
    EXPECT_EQ(caso.marcadas, Marcadas());
    Dimensiona(janela);
    ASSERT_EQ(++pedidos, busca.pedidos.size()) << UltimoAviso().toStdString();
    EXPECT_EQ(caso.lei, busca.pedidos.back().lei);
  }
}

// The window on its own, with criteria of the project's: they start the
// fields and reach the request, velocity limit included.
TEST(DimensionaFormCriteriosTest, CriteriosDoProjetoNoPedido) {
  teste::ServicosFalsos servicos;
  servicos.separador = u',';
  EstadoPrograma estado;
  KORVAForm principal(estado, servicos);
  teste::DigitaDuasMalhas(principal.controles);
  Criterios criterios;
  criterios.pressaoMinima = 15;
  criterios.pressaoEstaticaMaxima = 50;
  criterios.velocidadeMaxima = 1.5;
  std::vector<PedidoDimensionamento> pedidos;
  DimensionaForm janela(
      servicos, {[&] { return ColetaProjeto(principal.controles); }, [](const Projeto&) {}},
      criterios, Lei::Universal,
      [&](const Rede&, const Catalogo&, const PedidoDimensionamento& pedido,
          const ContinuaDimensionamento&) {
        pedidos.push_back(pedido);
        return ResultadoDimensionamento{};
      },
      [] {});
  D& d = janela.controles;
  d.velocidademarca.clicar();
  EXPECT_EQ(QStringLiteral("15"), d.pressaotexto.texto());
  EXPECT_TRUE(d.universalmarca.marcada());
  EXPECT_FALSE(d.hazenmarca.marcada());
  EXPECT_EQ(QStringLiteral("Respeitar a velocidade limite (1,5 m/s)"),
            d.velocidademarca.legenda());
  EXPECT_EQ(QStringLiteral("9,54"), d.catalogoplan.celula(1, D::Custo))
      << "numbers under the user's separator";
  janela.controles.dimensionarbotao.clicar();
  servicos.RodaTarefas();
  servicos.RodaNaJanela();
  ASSERT_EQ(1u, pedidos.size()) << servicos.avisos.back().texto.toStdString();
  EXPECT_EQ(criterios, pedidos[0].criterios);
  EXPECT_TRUE(pedidos[0].limitaVelocidade);
  EXPECT_EQ(Lei::Universal, pedidos[0].lei);
}

TEST_F(DimensionaFormTest, CampoQueNaoSeLeNaoDimensiona) {
  struct Caso {
    Caixa D::*caixa;
    QString texto;
    QString rotulo;
  };
  const Caso casos[] = {
      {&D::pressaotexto, "dez", "Pressão mínima (m.c.a.):"},
      {&D::pressaotexto, "-1", "Pressão mínima (m.c.a.):"},
      {&D::sementetexto, "1.5", "Semente:"},
      {&D::sementetexto, "-3", "Semente:"},
      {&D::avaliacoestexto, "0", "Avaliações:"},
      {&D::avaliacoestexto, "1e5", "Avaliações:"},
      {&D::tempotexto, "0", "Tempo máximo (s):"},
      {&D::tempotexto, "1 min", "Tempo máximo (s):"},
  };
  DimensionaForm& janela = Abre();
  for (const Caso& caso : casos) {
    D& d = janela.controles;
    for (Caixa D::*caixa :
         {&D::pressaotexto, &D::sementetexto, &D::avaliacoestexto, &D::tempotexto})
      (d.*caixa).defineTexto(caixa == &D::tempotexto ? QString() : QStringLiteral("1"));
    (d.*caso.caixa).defineTexto(caso.texto);
    d.dimensionarbotao.clicar();
    EXPECT_EQ(QStringLiteral("%1 \"%2\" não é um valor aceito.").arg(caso.rotulo, caso.texto),
              UltimoAviso());
  }
  EXPECT_TRUE(busca.pedidos.empty());
  EXPECT_TRUE(servicos.tarefas.empty());

  // No pipe free: nothing to search.
  janela.controles.tempotexto.defineTexto(QString());
  janela.controles.pressaotexto.defineTexto(QStringLiteral("0"));
  janela.controles.avaliacoestexto.defineTexto(QStringLiteral("10"));
  for (int i = 1; i <= 7; ++i) {
    janela.controles.trechosplan.seleciona(i, D::Livre);
    janela.controles.trechosplan.clicar();
  }
  janela.controles.dimensionarbotao.clicar();
  EXPECT_EQ(QStringLiteral("Marque ao menos um trecho que pode mudar."), UltimoAviso());
  EXPECT_TRUE(servicos.tarefas.empty());
}

TEST_F(DimensionaFormTest, ProgressoEParar) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  busca.progressos = {{10, std::nullopt}, {20, 1234.5}, {30, 1000}, {40, 900}};
  busca.aposRelato = [&](std::size_t i) {
    if (i == 0) {
      EXPECT_EQ(QStringLiteral("Dimensionando..."), d.progressoLabel.legenda());
      return; // the window has not taken its events yet
    }
    if (i == 1) {
      servicos.RodaNaJanela();
      EXPECT_EQ(QStringLiteral("20 avaliações; melhor custo: R$ 1234.50"),
                d.progressoLabel.legenda())
          << "the latest progress, once";
      EXPECT_TRUE(janela.buscando());
      EXPECT_FALSE(d.dimensionarbotao.habilitado());
      EXPECT_FALSE(d.aplicarbotao.habilitado());
      EXPECT_TRUE(d.pararbotao.habilitado());
      d.pararbotao.clicar();
      EXPECT_FALSE(d.pararbotao.habilitado());
    }
  };
  d.dimensionarbotao.clicar();
  EXPECT_TRUE(janela.buscando());
  servicos.RodaTarefas();
  EXPECT_EQ(std::vector<bool>({true, true, false}), busca.respostas);
  servicos.RodaNaJanela();
  EXPECT_FALSE(janela.buscando());
  ASSERT_TRUE(janela.resultado());
  EXPECT_TRUE(janela.resultado()->interrompido);
  EXPECT_TRUE(d.resultadoLabel.legenda().endsWith(
      QStringLiteral("\nBusca parada: este é o melhor projeto encontrado.")));
  EXPECT_TRUE(d.progressoLabel.legenda().isEmpty());
  EXPECT_TRUE(d.dimensionarbotao.habilitado());
  EXPECT_FALSE(d.pararbotao.habilitado());
  EXPECT_TRUE(d.aplicarbotao.habilitado());

  // A new search is not stopped by the old "Parar".
  busca.respostas.clear();
  busca.aposRelato = {};
  servicos.separador = u',';
  busca.progressos = {{5, 99.125}};
  d.dimensionarbotao.clicar();
  servicos.RodaTarefas();
  EXPECT_EQ(std::vector<bool>({true}), busca.respostas);
  servicos.RodaNaJanela();
  EXPECT_FALSE(janela.resultado()->interrompido);
}

TEST_F(DimensionaFormTest, TabelaDoResultado) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  Dimensiona(janela);
  const Grade& g = d.trechosplan;
  const char* atuais[] = {"200.0", "150.0", "150.0", "100.0", "100.0", "150.0", "200.0"};
  const char* propostos[] = {"250.0", "150.0", "150.0", "100.0", "75.0", "150.0", "200.0"};
  for (int i = 1; i <= 7; ++i) {
    const bool muda = i == 1 || i == 5;
    EXPECT_EQ(QString(atuais[i - 1]), g.celula(i, D::Atual)) << i;
    EXPECT_EQ(QString(propostos[i - 1]), g.celula(i, D::Proposto)) << i;
    EXPECT_EQ(muda, g.negrito(i)) << i;
    EXPECT_EQ(muda ? QStringLiteral("Diâmetro alterado") : QString(), g.alerta(i, D::Proposto))
        << i;
  }
  EXPECT_EQ(QStringLiteral("Custo do catálogo: atual R$ 5000.00, proposto R$ 4000.00. Menor "
                           "pressão: 12.35 m.c.a. no nó 6. 777 avaliações."),
            d.resultadoLabel.legenda());
  form.ferramentas.DIMENSIONAR_Click(); // the window brought forward keeps the table
  EXPECT_EQ(QStringLiteral("250.0"), g.celula(1, D::Proposto));

  // No design within the criteria: said so, the table without a proposal.
  // No design within the criteria, or none that balanced, or none before
  // "Parar": said so, the table without a proposal.
  const struct {
    bool equilibrado, interrompido;
    QString legenda;
  } inviaveis[] = {
      {true, false,
       "Nenhum projeto com diâmetros do catálogo atende aos critérios (500 avaliações)."},
      {false, false, "Nenhum projeto candidato equilibrou: com os maiores diâmetros do catálogo, "
                     "os anéis não fecharam dentro da TPC em IH iterações."},
      {false, true, "Busca parada antes que algum projeto candidato equilibrasse."},
  };
  for (const auto& caso : inviaveis) {
    busca.resultado = {};
    busca.resultado.equilibrado = caso.equilibrado;
    busca.resultado.interrompido = caso.interrompido;
    busca.resultado.avaliacoes = 500;
    busca.resultado.diametros = std::vector<double>(8, 600);
    Dimensiona(janela);
    EXPECT_TRUE(d.resultadoLabel.legenda().startsWith(caso.legenda)) << caso.legenda.toStdString();
    for (int i = 1; i <= 7; ++i) {
      EXPECT_TRUE(g.celula(i, D::Proposto).isEmpty()) << i;
      EXPECT_FALSE(g.negrito(i)) << i;
    }
    EXPECT_FALSE(d.aplicarbotao.habilitado());
  }
}

// A catalogue of its own prices the design otherwise than the report's cost
// formula: both are said, the formula's as the report of each project has it.
TEST_F(DimensionaFormTest, CatalogoProprioDizTambemOCustoDaFormula) {
  auto custoDoRelatorio = [this] {
    Projeto projeto = ColetaProjeto(c);
    Rede rede;
    Calcula(projeto, rede, Lei::HazenWilliams);
    return QStringLiteral("R$ ") +
           QTexto(FormataPadrao(rede.resultados.CUSTOACUM[7], "0.00", "."));
  };
  const QString atual = custoDoRelatorio();
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  d.catalogoplan.defineCelula(2, D::Custo, QStringLiteral("20"));
  Dimensiona(janela);
  const QStringList linhas = d.resultadoLabel.legenda().split(u'\n');
  ASSERT_EQ(2, linhas.size()) << d.resultadoLabel.legenda().toStdString();
  EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Custo do catálogo: atual R$ 5000.00, proposto R$ 4000.00.")));
  d.aplicarbotao.clicar();
  EXPECT_EQ(QStringLiteral("Pela fórmula de custo do programa, a da linha de custo do relatório: "
                           "atual %1, proposto %2.")
                .arg(atual, custoDoRelatorio()),
            linhas[1]);
}

TEST_F(DimensionaFormTest, AplicarEUmPassoDeDesfazer) {
  DimensionaForm& janela = Abre();
  Dimensiona(janela);
  form.Alterado = false;
  const Projeto antes = ColetaProjeto(c);
  janela.controles.aplicarbotao.clicar();
  EXPECT_TRUE(servicos.avisos.empty()) << UltimoAviso().toStdString();
  EXPECT_EQ(QStringLiteral("0.25"), c.trechoplan.celula(1, 4));
  EXPECT_EQ(QStringLiteral("0.075"), c.trechoplan.celula(5, 4));
  EXPECT_EQ(QStringLiteral("0.15"), c.trechoplan.celula(2, 4)) << "unchanged pipes as typed";
  const Grade& g = janela.controles.trechosplan;
  EXPECT_EQ(QStringLiteral("250.0"), g.celula(1, D::Atual)) << "D atual is the project's now";
  EXPECT_EQ(QStringLiteral("75.0"), g.celula(5, D::Atual));
  EXPECT_EQ(QStringLiteral("150.0"), g.celula(2, D::Atual));
  EXPECT_TRUE(form.Alterado);
  EXPECT_TRUE(c.DESFAZER.habilitado());

  janela.controles.aplicarbotao.clicar(); // applied already: nothing more
  EXPECT_TRUE(servicos.avisos.empty());
  form.edicao.DESFAZER_Click();
  EXPECT_EQ(antes, ColetaProjeto(c)) << "one step undoes the whole design";
  EXPECT_FALSE(c.DESFAZER.habilitado());
  form.ferramentas.DIMENSIONAR_Click(); // brought forward, it shows the diameters undone
  EXPECT_EQ(QStringLiteral("200.0"), g.celula(1, D::Atual));
  EXPECT_EQ(QStringLiteral("250.0"), g.celula(1, D::Proposto)) << "the proposal stays";

  form.edicao.REFAZER_Click();
  EXPECT_EQ(QStringLiteral("0.25"), c.trechoplan.celula(1, 4));
}

// A project whose T the search took as 0: the result says so, and "Aplicar"
// puts T = 0 into the main window with the diameters, one step.
TEST_F(DimensionaFormTest, ToleranciaZeradaDitaEAplicada) {
  c.totexto.defineTexto(QStringLiteral("0.0001"));
  busca.resultado.toleranciaZerada = true;
  DimensionaForm& janela = Abre();
  Dimensiona(janela);
  EXPECT_TRUE(janela.controles.resultadoLabel.legenda().endsWith(
      u'\n' + Legenda(texto::DimToleranciaZero)));
  const Projeto antes = ColetaProjeto(c);
  janela.controles.aplicarbotao.clicar();
  EXPECT_EQ(QStringLiteral("0"), c.totexto.texto());
  EXPECT_EQ(QStringLiteral("0.25"), c.trechoplan.celula(1, 4));
  form.edicao.DESFAZER_Click();
  EXPECT_EQ(antes, ColetaProjeto(c));
}

TEST_F(DimensionaFormTest, ResultadoDeOutroProjetoNaoSeAplica) {
  DimensionaForm& janela = Abre();
  // The user changes a length in the main window while the search runs.
  janela.controles.dimensionarbotao.clicar();
  c.trechoplan.defineCelula(2, 3, QStringLiteral("260"));
  servicos.RodaTarefas();
  servicos.RodaNaJanela();
  ASSERT_TRUE(janela.controles.aplicarbotao.habilitado());
  const Projeto antes = ColetaProjeto(c);
  janela.controles.aplicarbotao.clicar();
  EXPECT_EQ(QStringLiteral("O projeto mudou depois do dimensionamento; os diâmetros propostos não "
                           "foram aplicados. Dimensione de novo."),
            UltimoAviso());
  EXPECT_EQ(antes, ColetaProjeto(c));

  // Sized again, it applies; undone and changed again, it does not.
  Dimensiona(janela);
  janela.controles.aplicarbotao.clicar();
  EXPECT_EQ(QStringLiteral("0.25"), c.trechoplan.celula(1, 4));
  form.edicao.DESFAZER_Click();
  c.cotaplan.defineCelula(1, 3, QStringLiteral("90"));
  servicos.avisos.clear();
  janela.controles.aplicarbotao.clicar();
  EXPECT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("0.20"), c.trechoplan.celula(1, 4));
}

TEST_F(DimensionaFormTest, FalhaDaLeituraDaAMensagemDoCalculo) {
  DimensionaForm& janela = Abre();
  c.totexto.defineTexto(QStringLiteral("1e400"));
  janela.controles.dimensionarbotao.clicar();
  ASSERT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("Entrada de dados"), servicos.avisos[0].titulo);
  try {
    LeEntradaSemAlterar(ColetaProjeto(c));
    ADD_FAILURE() << "the reading should fail";
  } catch (const FalhaCalculo& falha) {
    EXPECT_EQ(QTexto(MensagemDeFalha(falha)), servicos.avisos[0].texto);
  }
  EXPECT_TRUE(servicos.tarefas.empty());
  EXPECT_EQ(QStringLiteral("1e400"), c.totexto.texto()) << "nothing written back";

  // A network no diameters mend: the search's failure, with the same message.
  c.totexto.defineTexto(QStringLiteral("0"));
  busca.falha = true;
  Dimensiona(janela);
  ASSERT_EQ(2u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("Entrada de dados"), servicos.avisos[1].titulo);
  EXPECT_EQ(QTexto(MensagemDeFalha(FalhaCalculo("", FalhaCalculo::Tipo::PressoesSemLigacao))),
            servicos.avisos[1].texto);
  EXPECT_FALSE(janela.resultado());
  EXPECT_TRUE(janela.controles.dimensionarbotao.habilitado());
  EXPECT_FALSE(janela.controles.aplicarbotao.habilitado());
}

// Criteria changed in their dialog reach the open window: at once while it
// waits, after the search while one runs, which keeps those it started with.
TEST_F(DimensionaFormTest, SegueOsCriteriosDoProjeto) {
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  auto muda = [&](const char* minima, const char* maxima) {
    form.ferramentas.CRITERIOS_Click();
    ControlesCriterios& criterios = form.ferramentas.dialogoCriterios()->controles;
    criterios.pressaominimatexto.defineTexto(QString::fromUtf8(minima));
    criterios.fixamarca.clicar();
    criterios.velmaxtexto.defineTexto(QString::fromUtf8(maxima));
    criterios.okbotao.clicar();
    ASSERT_EQ(nullptr, form.ferramentas.dialogoCriterios());
  };
  d.pressaotexto.defineTexto(QStringLiteral("11"));
  muda("14", "2.5");
  EXPECT_EQ(QStringLiteral("14"), d.pressaotexto.texto());
  EXPECT_EQ(QStringLiteral("Respeitar a velocidade limite (2.5 m/s)"), d.velocidademarca.legenda());

  d.velocidademarca.clicar();
  d.dimensionarbotao.clicar();
  ASSERT_TRUE(janela.buscando());
  muda("16", "1.5");
  EXPECT_EQ(QStringLiteral("14"), d.pressaotexto.texto()) << "the running search's";
  EXPECT_EQ(QStringLiteral("Respeitar a velocidade limite (2.5 m/s)"), d.velocidademarca.legenda());
  servicos.RodaTarefas();
  servicos.RodaNaJanela();
  EXPECT_FALSE(janela.buscando());
  EXPECT_EQ(QStringLiteral("16"), d.pressaotexto.texto());
  EXPECT_EQ(QStringLiteral("Respeitar a velocidade limite (1.5 m/s)"), d.velocidademarca.legenda());
  ASSERT_EQ(1u, busca.pedidos.size());
  EXPECT_EQ(14, busca.pedidos[0].criterios.pressaoMinima);
  EXPECT_EQ(std::optional<double>(2.5), busca.pedidos[0].criterios.velocidadeMaxima);
  EXPECT_TRUE(janela.resultado()) << "the result stays";

  Dimensiona(janela);
  ASSERT_EQ(2u, busca.pedidos.size());
  EXPECT_EQ(16, busca.pedidos[1].criterios.pressaoMinima);
  EXPECT_EQ(std::optional<double>(1.5), busca.pedidos[1].criterios.velocidadeMaxima);
}

// Enter in a field starts the search, not in the grids nor while one runs.
TEST_F(DimensionaFormTest, EnterDimensionaDeUmCampo) {
  using Tecla = ConjuntoControles::Tecla;
  DimensionaForm& janela = Abre();
  D& d = janela.controles;
  for (Grade* grade : {&d.catalogoplan, &d.trechosplan}) {
    d.defineFoco(grade);
    EXPECT_FALSE(d.teclaDaJanela(Tecla::Enter)) << grade->nome().toStdString();
  }
  EXPECT_FALSE(janela.buscando());
  d.defineFoco(&d.pressaotexto);
  EXPECT_TRUE(d.teclaDaJanela(Tecla::Enter));
  EXPECT_TRUE(janela.buscando());
  EXPECT_FALSE(d.teclaDaJanela(Tecla::Enter)) << "one search at a time";
  servicos.RodaTarefas();
  servicos.RodaNaJanela();
  EXPECT_EQ(1u, busca.pedidos.size());
}

TEST_F(DimensionaFormTest, FecharDuranteABuscaParaPrimeiro) {
  busca.progressos = {{10, std::nullopt}, {20, 100}};
  enum class Como { CaixaDeFechar, JanelaPrincipal, Escape };
  for (Como como : {Como::CaixaDeFechar, Como::JanelaPrincipal, Como::Escape}) {
    busca.respostas.clear();
    DimensionaForm& janela = Abre();
    janela.controles.dimensionarbotao.clicar();
    ASSERT_EQ(1u, servicos.tarefas.size());
    if (como == Como::JanelaPrincipal)
      form.Form_Unload();
    else if (como == Como::Escape)
      EXPECT_TRUE(janela.controles.teclaDaJanela(ConjuntoControles::Tecla::Escape));
    else
      janela.controles.janela().pedeFechamento();
    EXPECT_EQ(nullptr, form.ferramentas.dimensionamento());
    EXPECT_EQ(std::vector<bool>({false}), busca.respostas) << "the search ran to its stop";
    EXPECT_TRUE(servicos.tarefas.empty());
    servicos.RodaNaJanela(); // nothing left to show in a window gone
  }
}

} // namespace
} // namespace korva
