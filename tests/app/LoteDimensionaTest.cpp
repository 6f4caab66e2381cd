// korva-calc --dimensionar in process: the project written is the one the
// search and AplicaDiametros give, it meets the criteria when calculated,
// and nothing is written when no design meets them or the input is refused.
#include "app/Lote.h"
#include "calc/Calculo.h"
#include "dimensiona/Avaliacao.h"
#include "dimensiona/Dimensionamento.h"
#include "files/ArquivoProjeto.h"
#include "files/ArquivoTexto.h"
#include "model/Numeros.h"
#include "textos/Textos.h"
#include "tests/Arquivos.h"
#include "tests/app/Execucao.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr const char* Catalogo6 =
    "diametro_mm;custo_m\n75;21,3\n100;30,1\n150;47,9\n200;68,2\n250;91,7\n300;117,4\n";

class LoteDimensionaTest : public ::testing::Test {
protected:
  void SetUp() override {
    projeto = pasta.Arquivo("rede.KRV").string();
    fs::copy_file(teste::CaminhoDaFixture("duas-malhas.KRV"), projeto);
    catalogo = pasta.Arquivo("tubos.csv").string();
    ASSERT_TRUE(GravaBytes(fs::path(catalogo), Catalogo6));
    saida = pasta.Arquivo("proposto.KRV").string();
  }

  std::vector<std::string> Pedido(std::vector<std::string> opcoes) const {
    std::vector<std::string> argumentos{"--dimensionar", catalogo};
    argumentos.insert(argumentos.end(), opcoes.begin(), opcoes.end());
    argumentos.insert(argumentos.end(), {"-o", saida, projeto});
    return argumentos;
  }

  teste::PastaTemporaria pasta;
  std::string projeto;
  std::string catalogo;
  std::string saida;
};

// The network of a project file as the calculation leaves it.
Rede Calculada(const std::string& arquivo) {
  Projeto projeto;
  Rede rede;
  EXPECT_FALSE(LeArquivoProjeto(fs::path(arquivo), projeto, rede));
  Calcula(projeto, rede, Lei::HazenWilliams);
  return rede;
}

TEST_F(LoteDimensionaTest, GravaOProjetoDaBuscaQueAtendeAosCriterios) {
  const Execucao execucao = Executa(Pedido({"--pressao-minima", "24", "--avaliacoes", "3000"}));
  ASSERT_EQ(SaidaSucesso, execucao.codigo) << execucao.erros;
  EXPECT_EQ("", execucao.erros);

  // The very bytes of a save of the project the search proposes.
  Projeto aberto;
  Rede rede;
  ASSERT_FALSE(LeArquivoProjeto(fs::path(projeto), aberto, rede));
  PedidoDimensionamento pedido;
  pedido.criterios.pressaoMinima = 24;
  pedido.avaliacoes = 3000;
  const ResultadoDimensionamento r =
      Dimensiona(LeEntradaSemAlterar(aberto), *LeCatalogo(Catalogo6).catalogo, pedido);
  ASSERT_TRUE(r.viavel);
  AplicaDiametros(aberto, r);
  EXPECT_EQ(*BytesDoProjeto(aberto, rede), teste::BytesDe(saida));
  EXPECT_EQ(execucao.saida,
            "Custo dos tubos pelo catálogo: R$ " + FormataPadrao(r.custo, "0.00") +
                " (com os diâmetros atuais: R$ " + FormataPadrao(r.custoAtual, "0.00") +
                ")\nMenor pressão: " + FormataPadrao(r.menorPressao, "0.00") + " m.c.a. no nó " +
                std::to_string(r.noMenorPressao) + "\nProjetos avaliados: " +
                std::to_string(r.avaliacoes) + "\n");

  const Rede calculada = Calculada(saida);
  EXPECT_TRUE(calculada.resultados.Convergiu);
  for (int no = 2; no <= 6; ++no)
    EXPECT_GE(calculada.juncoes[no].PRESSAO, 24) << no;
}

// The eight-pipe two-loop network of the literature at T = 0.0001 m³/s: a
// 1-inch pipe makes every correction smaller than T while the loops are
// metres out, so the search balances with T = 0 and writes that T. The
// known optimum comes out, with the catalogue of the literature and with
// one whose 22-inch pipe is cheap, and the project written calculates the
// very pressure the search judged.
TEST_F(LoteDimensionaTest, AneisFechadosDentroDaTpc) {
  const fs::path rede = teste::CaminhoDaFixture("duas-malhas-8-trechos-T1e-4.KRV");
  const struct {
    const char* catalogo;
    const char* custo;
  } casos[] = {{"catalogo-duas-malhas-polegadas.csv", "R$ 419000.00"},
               {"catalogo-preco-fora-de-ordem.csv", "R$ 120000.00"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.catalogo);
    const std::string catalogoDoCaso = teste::CaminhoDaFixture(caso.catalogo).string();
    const Execucao execucao = Executa({"--dimensionar", catalogoDoCaso, "--pressao-minima", "30",
                                       "-o", saida, rede.string()});
    ASSERT_EQ(SaidaSucesso, execucao.codigo) << execucao.erros;
    EXPECT_NE(std::string::npos, execucao.saida.find("catálogo: " + std::string(caso.custo) + " "))
        << execucao.saida;
    EXPECT_TRUE(execucao.saida.ends_with(texto::DimensionamentoToleranciaZero)) << execucao.saida;

    Projeto proposto;
    Rede lida;
    ASSERT_FALSE(LeArquivoProjeto(fs::path(saida), proposto, lida));
    EXPECT_EQ(0, LeNumero(proposto.T)) << proposto.T;
    const Rede calculada = Calculada(saida);
    ASSERT_TRUE(calculada.resultados.Convergiu);
    double menor = 1e300;
    for (int no = 2; no <= 7; ++no)
      menor = std::min(menor, calculada.juncoes[no].PRESSAO);
    EXPECT_GE(menor, 30);
    EXPECT_NE(std::string::npos,
              execucao.saida.find("Menor pressão: " + FormataPadrao(menor, "0.00") + " m.c.a."));
  }

  // The design of 410000 that met |ΔQ| ≤ T with loops 6 m and 10 m out is
  // not taken: its loops do not close within IH = 100, and balanced fully its
  // lowest pressure is 27.75 m.
  Projeto projeto;
  Rede aberta;
  ASSERT_FALSE(LeArquivoProjeto(rede, projeto, aberta));
  const std::vector<double> polegadas{0, 18, 14, 14, 1, 14, 6, 12, 10};
  std::vector<double> metros;
  for (double p : polegadas)
    metros.push_back(p * 25.4 / 1000);
  Criterios criterios;
  criterios.pressaoMinima = 30;
  Rede lida = LeEntradaSemAlterar(projeto);
  EXPECT_FALSE(Avaliador(lida, Lei::HazenWilliams, criterios, false).Avalia(metros).viavel);
  lida.dados.IH = 100000;
  Avaliador avaliador(lida, Lei::HazenWilliams, criterios, false);
  EXPECT_TRUE(avaliador.toleranciaZerada());
  const Avaliacao avaliacao = avaliador.Avalia(metros);
  EXPECT_TRUE(avaliacao.equilibrada);
  EXPECT_FALSE(avaliacao.viavel);
  EXPECT_NEAR(avaliacao.menorPressao, 27.75, 0.01);
}

TEST_F(LoteDimensionaTest, CriteriosDoArquivoAoLadoEVelocidadeSoComAOpcao) {
  ASSERT_TRUE(GravaBytes(pasta.Arquivo("rede.criterios.txt"), "pressao_minima=20\n"));
  const std::vector<std::string> busca{"--avaliacoes", "3000"};
  ASSERT_EQ(SaidaSucesso, Executa(Pedido(busca)).codigo);
  const Rede soPressao = Calculada(saida);
  for (int no = 2; no <= 6; ++no)
    EXPECT_GE(soPressao.juncoes[no].PRESSAO, 20) << no;
  double maior = 0;
  for (int i = 1; i <= 7; ++i)
    maior = std::max(maior, soPressao.trechos[i].VEL);
  ASSERT_GT(maior, 1.0) << "the pressure alone lets some pipe run fast";

  std::vector<std::string> comVelocidade = busca;
  comVelocidade.insert(comVelocidade.end(), {"--velocidade-maxima", "1"});
  ASSERT_EQ(SaidaSucesso, Executa(Pedido(comVelocidade)).codigo);
  const Rede limitada = Calculada(saida);
  for (int i = 1; i <= 7; ++i)
    EXPECT_LE(limitada.trechos[i].VEL, 1.0) << i;
}

TEST_F(LoteDimensionaTest, SemProjetoQueAtendaNadaEGravado) {
  const Execucao execucao = Executa(Pedido({"--pressao-minima", "40", "--avaliacoes", "500"}));
  EXPECT_EQ(SaidaAchados, execucao.codigo);
  EXPECT_EQ("", execucao.saida);
  EXPECT_NE(std::string::npos, execucao.erros.find(projeto + ": nenhum projeto"));
  EXPECT_FALSE(fs::exists(saida));
}

// A network whose loops never close within TPC: the message says that no
// candidate balanced, and names no node.
TEST_F(LoteDimensionaTest, NenhumCandidatoEquilibrado) {
  const Execucao execucao =
      Executa({"--dimensionar", catalogo, "-o", saida,
               teste::CaminhoDaFixture("triangulo-sem-equilibrio.KRV").string()});
  EXPECT_EQ(SaidaAchados, execucao.codigo);
  EXPECT_NE(std::string::npos, execucao.erros.find(": nenhum projeto candidato equilibrou"))
      << execucao.erros;
  EXPECT_EQ(std::string::npos, execucao.erros.find("nó")) << execucao.erros;
  EXPECT_FALSE(fs::exists(saida));
}

TEST_F(LoteDimensionaTest, EntradasRecusadas) {
  const std::string ruim = pasta.Arquivo("ruim.csv").string();
  ASSERT_TRUE(GravaBytes(fs::path(ruim), "diametro_mm;custo_m\n100;x\n"));
  const std::string ausente = pasta.Arquivo("ausente.csv").string();
  const struct Caso {
    const char* nome;
    std::vector<std::string> argumentos;
    int codigo;
    const char* mensagem;
  } casos[] = {
      {"catálogo ilegível", {"--dimensionar", ruim, "-o", saida, projeto}, SaidaArquivo,
       "Linha 2 do catálogo"},
      {"catálogo ausente", {"--dimensionar", ausente, "-o", saida, projeto}, SaidaArquivo,
       "o catálogo"},
      {"sem -o", {"--dimensionar", catalogo, projeto}, SaidaUso, "--dimensionar trata"},
      {"-o na saída padrão", {"--dimensionar", catalogo, "-o", "-", projeto}, SaidaUso,
       "--dimensionar trata"},
      {"dois projetos", {"--dimensionar", catalogo, "-o", saida, projeto, projeto}, SaidaUso,
       "--dimensionar trata"},
      {"semente sem dimensionar", {"--semente", "3", projeto}, SaidaUso, "--semente"},
      {"avaliações zero", {"--dimensionar", catalogo, "--avaliacoes", "0", "-o", saida, projeto},
       SaidaUso, "--avaliacoes precisa"},
      {"semente negativa", {"--dimensionar", catalogo, "--semente", "-1", "-o", saida, projeto},
       SaidaUso, "--semente precisa"},
      {"tempo que não é número", {"--dimensionar", catalogo, "--tempo", "1s", "-o", saida, projeto},
       SaidaUso, "--tempo precisa"},
      {"sem catálogo", {"--dimensionar"}, SaidaUso, "precisa de um valor"},
      {"projeto como saída", {"--dimensionar", catalogo, "-o", projeto, projeto}, SaidaUso, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Execucao execucao = Executa(caso.argumentos);
    EXPECT_EQ(caso.codigo, execucao.codigo);
    EXPECT_NE(std::string::npos, execucao.erros.find(caso.mensagem)) << execucao.erros;
    EXPECT_FALSE(fs::exists(saida));
  }
  EXPECT_EQ(teste::BytesDe(teste::CaminhoDaFixture("duas-malhas.KRV")), teste::BytesDe(projeto));
}

TEST_F(LoteDimensionaTest, TempoDecimalAceito) {
  const Execucao execucao = Executa(Pedido({"--tempo", "0,5", "--semente", "9"}));
  EXPECT_EQ(SaidaSucesso, execucao.codigo) << execucao.erros;
  EXPECT_TRUE(fs::exists(saida));
}

} // namespace
} // namespace korva
