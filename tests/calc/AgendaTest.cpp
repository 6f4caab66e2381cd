// The order of the balance's work: powers computed in batches and loops
// walked by levels leave every flow as an entry-by-entry walk of the loops
// in order does, bit for bit, converging or failing.
#include "bench/RedesBench.h"
#include "calc/Memoria.h"
#include "calc/Potencia.h"
#include "calc/Solucao.h"
#include "tests/calc/RedesExemplo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace korva {
namespace {

// The Hardy Cross iterations written plainly: each loop in order, each
// entry's power on the spot. Returns the iterations run.
int EquilibraEntradaAEntrada(Rede& rede, Lei lei) {
  const double n = lei == Lei::HazenWilliams ? 1.85 : lei == Lei::HazenWilliamsEpanet ? 1.852 : 2.0;
  auto potencia = [lei](double q) {
    return lei == Lei::HazenWilliams         ? Potencia(q, 0.85)
           : lei == Lei::HazenWilliamsEpanet ? Potencia(q, 0.852)
                                             : q;
  };
  const int llops = static_cast<int>(rede.dados.LLOPS.numero());
  const int ih = static_cast<int>(rede.dados.IH.numero());
  for (int it = 1; it <= ih; ++it) {
    int convergidos = 0;
    for (int k = 1; k <= llops; ++k) {
      const Anel& anel = rede.aneis[k];
      double SH = 0;
      double SD = 0;
      for (int j = 1; j <= static_cast<int>(anel.NRT); ++j) {
        const double entrada = anel.entradas[j].numero();
        if (entrada == 0)
          continue;
        const Trecho& t = rede.trechos[static_cast<int>(std::abs(entrada))];
        const double termo = t.R * potencia(std::abs(t.Q));
        SH += (entrada > 0 ? 1.0 : -1.0) * termo * t.Q;
        SD += n * termo;
      }
      const double DQ = SH / SD;
      for (int j = 1; j <= static_cast<int>(anel.NRT); ++j) {
        const double entrada = anel.entradas[j].numero();
        if (entrada != 0)
          rede.trechos[static_cast<int>(std::abs(entrada))].Q -= (entrada > 0 ? 1.0 : -1.0) * DQ;
      }
      convergidos += std::abs(DQ) <= rede.dados.T.numero() || std::abs(SH) <= rede.dados.TPC.numero();
    }
    if (convergidos >= llops)
      return it;
  }
  return ih;
}

// The benchmark grids, balanced tightly, and the two-loop network.
std::vector<Rede> Redes() {
  std::vector<Rede> redes = {bench::Malha20Aneis(), bench::Malha20AneisDe4(),
                             teste::DuasMalhas()};
  for (std::size_t i = 0; i < 2; ++i) {
    redes[i].dados.T = 1e-9;
    redes[i].dados.TPC = 1e-9;
    redes[i].dados.IH = 1000;
  }
  return redes;
}

void ExpectMesmasVazoes(const Rede& esperada, const Rede& obtida) {
  for (int i = 1; i <= static_cast<int>(esperada.dados.NRS.numero()); ++i)
    ASSERT_EQ(std::bit_cast<std::uint64_t>(esperada.trechos[i].Q),
              std::bit_cast<std::uint64_t>(obtida.trechos[i].Q))
        << "trecho " << i;
}

TEST(Agenda, MesmasVazoesQueEntradaAEntrada) {
  for (Lei lei : {Lei::HazenWilliams, Lei::HazenWilliamsEpanet, Lei::Universal})
    for (const Rede& inicial : Redes()) {
      Rede referencia = inicial;
      CalculaCoeficientes(referencia, lei);
      Rede porNiveis = referencia;
      Rede registrada = referencia;
      const int it = EquilibraEntradaAEntrada(referencia, lei);
      EquilibraAneis(porNiveis, lei);
      MemoriaCalculo memoria;
      EquilibraAneis(registrada, lei, Correcao::Sucessiva, memoria);
      EXPECT_EQ(it, porNiveis.resultados.IT);
      EXPECT_EQ(it, registrada.resultados.IT);
      ExpectMesmasVazoes(referencia, porNiveis);
      ExpectMesmasVazoes(referencia, registrada);
    }
}

TEST(Agenda, IteracoesDasRedesDeDesempenho) {
  struct Caso {
    Rede (*rede)();
    Lei lei;
    int IT;
  };
  for (const Caso& caso : {Caso{bench::Malha20Aneis, Lei::HazenWilliams, 58},
                           Caso{bench::Malha20Aneis, Lei::Universal, 69},
                           Caso{bench::Malha20AneisDe4, Lei::HazenWilliams, 58},
                           Caso{bench::Malha20AneisDe4, Lei::Universal, 69}}) {
    Rede rede = caso.rede();
    rede.dados.T = 1e-9;
    rede.dados.TPC = 1e-9;
    rede.dados.IH = 1000;
    ResolveRede(rede, caso.lei);
    EXPECT_TRUE(rede.resultados.Convergiu);
    EXPECT_EQ(caso.IT, rede.resultados.IT) << rede.dados.NRS.numero() << " trechos";
  }
}

TEST(Agenda, FalhaNumNivelDeixaAsVazoesDaOrdem) {
  // Loop 3, two parallel pipes from node 6, shares no pipe and comes before
  // loop 2 by levels; loop 2 overflows in the first iteration, so in order
  // loop 3 is never corrected.
  Rede rede = teste::DuasMalhas();
  teste::PoeTrechos(rede, {{1, 2, 300, 0.20, 60, 130, 0.1},
                           {2, 3, 250, 0.15, 30, 130, 0.1},
                           {1, 4, 200, 0.15, 40, 130, 0.1},
                           {2, 5, 220, 0.10, 30, 130, 0.1},
                           {3, 6, 180, 0.10, 1e306, 130, 0.1},
                           {4, 5, 310, 0.15, 20, 130, 0.1},
                           {5, 6, 260, 0.20, 50, 130, 0.1},
                           {6, 7, 100, 0.10, 5, 130, 0.1},
                           {6, 7, 120, 0.10, 3, 130, 0.1}});
  teste::PoeAneis(rede, {{1, 4, -6, -3}, {2, 5, -7, -4}, {8, -9}});
  CalculaCoeficientes(rede, Lei::HazenWilliams);
  Rede emOrdem = rede;
  const double q8 = rede.trechos[8].Q;
  EXPECT_THROW(EquilibraAneis(rede, Lei::HazenWilliams), FalhaCalculo);
  MemoriaCalculo memoria;
  EXPECT_THROW(EquilibraAneis(emOrdem, Lei::HazenWilliams, Correcao::Sucessiva, memoria),
               FalhaCalculo);
  EXPECT_EQ(1, rede.resultados.IT);
  EXPECT_EQ(q8, rede.trechos[8].Q) << "loop 3 corrected before loop 2 failed";
  ExpectMesmasVazoes(emOrdem, rede);
}

} // namespace
} // namespace korva
