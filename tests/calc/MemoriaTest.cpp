// The calculation record: the textbook table of every iteration and loop,
// checked against a published example, an independent script
// (memoria_duas_malhas.py) and the calculation's own results.
#include "calc/Memoria.h"
#include "calc/Calculo.h"
#include "tests/calc/RedesMemoria.h"
#include "textos/Textos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace korva {
namespace {

using teste::DigitaDuasMalhas;
using teste::DigitaOitoSemVazao;
using teste::DigitaQuadradoPublicado;

template <class Digita> Projeto Projeto_(Digita digita) {
  Projeto projeto;
  digita(projeto);
  return projeto;
}

// What each step must hold whatever the network: hf/Q never negative and
// times Q the entry's hf, the sums of the entries, and
// ΔQ = −Σhf / (n·Σhf/Q).
void ExpectPassosCoerentes(const MemoriaCalculo& memoria) {
  const double n = memoria.lei == Lei::HazenWilliams ? 1.85 : 2.0;
  for (const PassoMemoria& passo : memoria.passos) {
    double somaHf = 0;
    double somaHfSobreQ = 0;
    for (const EntradaMemoria& e : passo.entradas) {
      EXPECT_GE(e.hfSobreQ, 0);
      EXPECT_NEAR(e.hf, e.hfSobreQ * e.Q, 1e-12 + std::abs(e.hf) * 1e-12);
      somaHf += e.hf;
      somaHfSobreQ += e.hfSobreQ;
    }
    EXPECT_EQ(somaHf, passo.somaHf) << "iteração " << passo.iteracao << " anel " << passo.anel;
    EXPECT_DOUBLE_EQ(somaHfSobreQ, passo.somaHfSobreQ);
    EXPECT_NEAR(-passo.somaHf / (n * passo.somaHfSobreQ), passo.dQ,
                1e-12 * (1 + std::abs(passo.dQ)));
  }
}

TEST(Memoria, ExemploPublicadoDeUmAnel) {
  const MemoriaCalculo memoria =
      RegistraCalculo(Projeto_(DigitaQuadradoPublicado), Lei::HazenWilliams, Correcao::Sucessiva);
  ASSERT_FALSE(memoria.falha);
  ASSERT_EQ(2u, memoria.passos.size());
  EXPECT_TRUE(memoria.convergiu);
  EXPECT_EQ(20, memoria.IH);
  EXPECT_DOUBLE_EQ(0.0001, memoria.T);

  const PassoMemoria& primeiro = memoria.passos[0];
  EXPECT_EQ(1, primeiro.iteracao);
  EXPECT_EQ(1, primeiro.anel);
  const int trechos[] = {2, 3, -4, -5};
  const double D[] = {0.25, 0.20, 0.25, 0.30};
  const double L[] = {2000, 1000, 2000, 1000};
  const double Q[] = {40, 20, -30, -60};
  ASSERT_EQ(4u, primeiro.entradas.size());
  for (std::size_t j = 0; j < 4; ++j) {
    const EntradaMemoria& e = primeiro.entradas[j];
    EXPECT_EQ(static_cast<int>(j) + 1, e.posicao);
    EXPECT_EQ(trechos[j], e.trecho);
    EXPECT_EQ(D[j], e.D);
    EXPECT_EQ(L[j], e.L);
    EXPECT_DOUBLE_EQ(Q[j], e.Q);
    EXPECT_EQ(Q[j] > 0, e.hf > 0) << "hf runs with Q along the loop";
    EXPECT_FALSE(e.compartilhado);
  }
  // The published corrections and balanced flows, from a rounded table.
  EXPECT_NEAR(-2.91, primeiro.dQ, 0.015);
  EXPECT_NEAR(-0.04, memoria.passos[1].dQ, 0.015);
  EXPECT_EQ(Tolerancia::Nenhuma, primeiro.tolerancia);
  EXPECT_EQ(Tolerancia::T, memoria.passos[1].tolerancia);
  ASSERT_EQ(6u, memoria.vazoes.size());
  EXPECT_NEAR(120, memoria.vazoes[1], 1e-9) << "the main is in no loop";
  EXPECT_NEAR(37.05, memoria.vazoes[2], 0.015);
  EXPECT_NEAR(17.05, memoria.vazoes[3], 0.015);
  EXPECT_NEAR(32.95, memoria.vazoes[4], 0.015);
  EXPECT_NEAR(62.95, memoria.vazoes[5], 0.015);
  ExpectPassosCoerentes(memoria);
}

TEST(Memoria, ToleranciaAtendidaEPosicaoNaGrade) {
  // T first, else TPC; an empty entry keeps its row in the numbering.
  struct Caso {
    const char* T;
    const char* TPC;
    std::vector<Tolerancia> esperadas;
  };
  const Caso casos[] = {
      {"0.0001", "0", {Tolerancia::Nenhuma, Tolerancia::T}},
      {"0", "0.1", {Tolerancia::Nenhuma, Tolerancia::TPC}},
      {"0.0001", "0.1", {Tolerancia::Nenhuma, Tolerancia::T}},
      {"0.01", "10", {Tolerancia::T}},
      {"0", "10", {Tolerancia::TPC}},
  };
  for (const Caso& caso : casos) {
    Projeto projeto = Projeto_(DigitaQuadradoPublicado);
    projeto.T = caso.T;
    projeto.TPC = caso.TPC;
    projeto.defineNRT(1, "5");
    teste::PoeEntradas(projeto, 1, {"2", "0", "3", "-4", "-5"});
    const MemoriaCalculo memoria =
        RegistraCalculo(projeto, Lei::HazenWilliams, Correcao::Sucessiva);
    ASSERT_EQ(caso.esperadas.size(), memoria.passos.size()) << caso.T << ' ' << caso.TPC;
    for (std::size_t i = 0; i < caso.esperadas.size(); ++i)
      EXPECT_EQ(caso.esperadas[i], memoria.passos[i].tolerancia) << caso.T << ' ' << caso.TPC;
    std::vector<int> posicoes;
    for (const EntradaMemoria& e : memoria.passos[0].entradas)
      posicoes.push_back(e.posicao);
    EXPECT_EQ((std::vector<int>{1, 3, 4, 5}), posicoes);
  }
}

TEST(Memoria, UmAnelSoNaoDistingueOsModos) {
  for (Lei lei : {Lei::HazenWilliams, Lei::Universal}) {
    const Projeto projeto = Projeto_(DigitaQuadradoPublicado);
    const MemoriaCalculo sucessiva = RegistraCalculo(projeto, lei, Correcao::Sucessiva);
    const MemoriaCalculo simultanea = RegistraCalculo(projeto, lei, Correcao::Simultanea);
    EXPECT_EQ(Correcao::Simultanea, simultanea.correcao);
    ASSERT_EQ(sucessiva.passos.size(), simultanea.passos.size());
    for (std::size_t i = 0; i < sucessiva.passos.size(); ++i) {
      EXPECT_EQ(sucessiva.passos[i].dQ, simultanea.passos[i].dQ);
      for (std::size_t j = 0; j < sucessiva.passos[i].entradas.size(); ++j)
        EXPECT_EQ(sucessiva.passos[i].entradas[j].Q, simultanea.passos[i].entradas[j].Q);
    }
    EXPECT_EQ(sucessiva.vazoes, simultanea.vazoes);
  }
}

// Iterations 1 and 2 of the two-loop network as memoria_duas_malhas.py
// works them, to 3 decimals: per loop the entries' Q and hf, Σhf, Σhf/Q, ΔQ.
struct PassoEsperado {
  double Q[4];
  double hf[4];
  double somaHf, somaHfSobreQ, dQ;
};

void ExpectComoOScript(const MemoriaCalculo& memoria, const PassoEsperado (&esperados)[4]) {
  ASSERT_GE(memoria.passos.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const PassoMemoria& passo = memoria.passos[i];
    const PassoEsperado& esperado = esperados[i];
    SCOPED_TRACE("iteração " + std::to_string(passo.iteracao) + " anel " +
                 std::to_string(passo.anel));
    EXPECT_EQ(static_cast<int>(i / 2) + 1, passo.iteracao);
    EXPECT_EQ(static_cast<int>(i % 2) + 1, passo.anel);
    ASSERT_EQ(4u, passo.entradas.size());
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_NEAR(esperado.Q[j], passo.entradas[j].Q, 0.0005);
      EXPECT_NEAR(esperado.hf[j], passo.entradas[j].hf, 0.0005);
      EXPECT_EQ(passo.entradas[j].trecho == 4 || passo.entradas[j].trecho == -4,
                passo.entradas[j].compartilhado);
    }
    EXPECT_NEAR(esperado.somaHf, passo.somaHf, 0.0005);
    EXPECT_NEAR(esperado.somaHfSobreQ, passo.somaHfSobreQ, 0.0005);
    EXPECT_NEAR(esperado.dQ, passo.dQ, 0.0005);
  }
}

TEST(Memoria, DuasMalhasNosDoisModosComoOScript) {
  const Projeto projeto = Projeto_(DigitaDuasMalhas);
  const PassoEsperado sucessiva[4] = {
      {{60.000, 30.000, -20.000, -40.000}, {5.455, 32.452, -2.998, -6.973}, 27.936, 1.497, -10.088},
      {{30.000, 10.000, -50.000, -19.912}, {5.119, 3.479, -3.374, -15.203}, -9.980, 1.350, 3.997},
      {{49.912, 15.915, -30.088, -50.088}, {3.881, 10.044, -6.382, -10.571}, -3.029, 1.132, 1.446},
      {{33.997, 13.997, -46.003, -17.361}, {6.452, 6.480, -2.892, -11.797}, -1.757, 1.395, 0.681},
  };
  const PassoEsperado simultanea[4] = {
      {{60.000, 30.000, -20.000, -40.000}, {5.455, 32.452, -2.998, -6.973}, 27.936, 1.497, -10.088},
      {{30.000, 10.000, -50.000, -30.000}, {5.119, 3.479, -3.374, -32.452}, -27.229, 1.668, 8.825},
      {{49.912, 11.087, -30.088, -50.088}, {3.881, 5.146, -6.382, -10.571}, -7.927, 0.965, 4.440},
      {{38.825, 18.825, -41.175, -11.087}, {8.249, 11.212, -2.356, -5.146}, 11.959, 1.329, -4.863},
  };
  const MemoriaCalculo suc = RegistraCalculo(projeto, Lei::HazenWilliams, Correcao::Sucessiva);
  const MemoriaCalculo sim = RegistraCalculo(projeto, Lei::HazenWilliams, Correcao::Simultanea);
  {
    SCOPED_TRACE("sucessiva");
    ExpectComoOScript(suc, sucessiva);
  }
  {
    SCOPED_TRACE("simultânea");
    ExpectComoOScript(sim, simultanea);
  }
  for (const MemoriaCalculo* memoria : {&suc, &sim}) {
    EXPECT_FALSE(memoria->falha);
    EXPECT_TRUE(memoria->convergiu);
    ExpectPassosCoerentes(*memoria);
  }
  EXPECT_NE(suc.vazoes, sim.vazoes);
  // Both balance the same network: the flows agree to the tolerance's order.
  for (std::size_t i = 1; i < suc.vazoes.size(); ++i)
    EXPECT_NEAR(suc.vazoes[i], sim.vazoes[i], 0.05) << "trecho " << i;
}

// Each pipe of a loop ends at its last step's flow plus that step's ΔQ.
void ExpectUltimosPassosLevamAsVazoes(const MemoriaCalculo& memoria) {
  std::map<int, double> ultima;
  for (const PassoMemoria& passo : memoria.passos)
    for (const EntradaMemoria& e : passo.entradas)
      ultima[std::abs(e.trecho)] = (e.trecho > 0 ? 1 : -1) * (e.Q + passo.dQ);
  for (const auto& [trecho, vazao] : ultima)
    EXPECT_NEAR(vazao, memoria.vazoes.at(static_cast<std::size_t>(trecho)), 1e-9)
        << "trecho " << trecho;
}

TEST(Memoria, SucessivaTerminaNasVazoesDosResultados) {
  for (Lei lei : {Lei::HazenWilliams, Lei::Universal}) {
    for (void (*digita)(Projeto&) :
         {&DigitaQuadradoPublicado, &DigitaDuasMalhas, &teste::DigitaTriangulo}) {
      Projeto projeto = Projeto_(digita);
      const MemoriaCalculo memoria = RegistraCalculo(projeto, lei, Correcao::Sucessiva);
      Rede rede;
      Calcula(projeto, rede, lei);
      ASSERT_FALSE(memoria.falha);
      ASSERT_EQ(static_cast<std::size_t>(rede.dados.NRS.numero()) + 1, memoria.vazoes.size());
      for (std::size_t i = 1; i < memoria.vazoes.size(); ++i)
        EXPECT_EQ(rede.trechos[static_cast<int>(i)].Q, memoria.vazoes[i]) << "trecho " << i;
      EXPECT_EQ(rede.resultados.IT, memoria.passos.back().iteracao);
      EXPECT_EQ(rede.resultados.Convergiu, memoria.convergiu);
      ExpectUltimosPassosLevamAsVazoes(memoria);
    }
  }
}

TEST(Memoria, AlemDoLimiteGuardaSoAUltimaIteracao) {
  // Tolerances that no loop can meet: the balance runs to IH.
  Projeto projeto = Projeto_(&DigitaDuasMalhas);
  projeto.IH = std::to_string(MaxIteracoesMemoria + 500);
  projeto.T = "-1";
  projeto.TPC = "-1";
  for (Correcao correcao : {Correcao::Sucessiva, Correcao::Simultanea}) {
    const MemoriaCalculo memoria = RegistraCalculo(projeto, Lei::HazenWilliams, correcao);
    ASSERT_FALSE(memoria.falha);
    EXPECT_EQ(499, memoria.omitidas);
    ASSERT_EQ(std::size_t{2} * (MaxIteracoesMemoria + 1), memoria.passos.size());
    EXPECT_EQ(MaxIteracoesMemoria, memoria.passos[memoria.passos.size() - 3].iteracao);
    EXPECT_EQ(MaxIteracoesMemoria + 500, memoria.passos[memoria.passos.size() - 2].iteracao);
    EXPECT_EQ(2, memoria.passos.back().anel);
    if (correcao == Correcao::Sucessiva) {
      Rede rede;
      Calcula(projeto, rede, Lei::HazenWilliams);
      for (std::size_t i = 1; i < memoria.vazoes.size(); ++i)
        EXPECT_EQ(rede.trechos[static_cast<int>(i)].Q, memoria.vazoes[i]) << "trecho " << i;
      ExpectUltimosPassosLevamAsVazoes(memoria);
    }
  }
}

TEST(Memoria, FalhaTerminaNoAnelQueFalhou) {
  // Steps recorded before the failure, in either mode: the failing loop and
  // what would follow it are not in the record. A failure after the
  // iterations (the pressures) leaves them all.
  constexpr std::size_t todos = 99; // every step of the unchanged network's record
  struct Caso {
    const char* nome;
    void (*digita)(Projeto&);
    Lei lei;
    std::size_t passos; // or `todos`
    std::string mensagem;
  };
  const std::string verifique(texto::VerifiqueDados);
  const Caso casos[] = {
      {"iteração", &DigitaOitoSemVazao, Lei::HazenWilliams, 1, verifique},
      // The universal formula has no Reynolds number for the zero flow.
      {"coeficientes", &DigitaOitoSemVazao, Lei::Universal, 0,
       verifique + "\nO cálculo falhou no trecho 3: Q(l/s) = 0."},
      {"leitura",
       [](Projeto& p) {
         DigitaDuasMalhas(p);
         p.NRS = "-1";
       },
       Lei::HazenWilliams, 0, "O total de trechos (-1) é negativo."},
      {"pressões",
       [](Projeto& p) {
         DigitaDuasMalhas(p);
         p.NN = "7";
       },
       Lei::HazenWilliams, todos, std::string(texto::PressoesSemLigacao)},
      // A Darcy-Weisbach file's C under Hazen-Williams; without E, the general message.
      {"C = 0 com rugosidade",
       [](Projeto& p) {
         DigitaDuasMalhas(p);
         p.trechos[3][6] = "0";
       },
       Lei::HazenWilliams, 0,
       std::string(texto::CNuloComRugosidade) + "\nO cálculo falhou no trecho 3: Coef C = 0."},
      {"C = 0 sem rugosidade",
       [](Projeto& p) {
         DigitaDuasMalhas(p);
         p.trechos[3][6] = "0";
         p.trechos[3][7] = "";
       },
       Lei::HazenWilliams, 0, verifique + "\nO cálculo falhou no trecho 3: Coef C = 0."},
  };
  for (const Caso& caso : casos) {
    for (Correcao correcao : {Correcao::Sucessiva, Correcao::Simultanea}) {
      SCOPED_TRACE(caso.nome);
      Projeto projeto = Projeto_(caso.digita);
      const MemoriaCalculo memoria = RegistraCalculo(projeto, caso.lei, correcao);
      ASSERT_TRUE(memoria.falha);
      EXPECT_EQ(caso.mensagem, *memoria.falha);
      const std::size_t passos =
          caso.passos != todos
              ? caso.passos
              : RegistraCalculo(Projeto_(DigitaDuasMalhas), caso.lei, correcao).passos.size();
      EXPECT_EQ(passos, memoria.passos.size());
      EXPECT_TRUE(memoria.vazoes.empty());
      Rede rede;
      EXPECT_THROW(Calcula(projeto, rede, caso.lei), FalhaCalculo);
    }
  }
}

} // namespace
} // namespace korva
