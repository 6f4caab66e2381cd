// The vector power |q|^y of both Hazen-Williams exponents: within 1 ulp of
// std::pow over every binade a flow can hold, and the same bits from every path.
#include "calc/Potencia.h"

#include "calc/Constantes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

namespace korva {

// A path by its name, in the test names and messages.
void PrintTo(CaminhoPotencia caminho, std::ostream* os) {
  switch (caminho) {
  case CaminhoPotencia::Escalar: *os << "Escalar"; return;
  case CaminhoPotencia::Sse2: *os << "Sse2"; return;
  case CaminhoPotencia::Avx2: *os << "Avx2"; return;
  }
}

namespace {

// Ulps between two doubles of the same sign.
std::int64_t Ulps(double a, double b) {
  return std::bit_cast<std::int64_t>(a) - std::bit_cast<std::int64_t>(b);
}

// Inputs worth checking: random patterns spread evenly over every binade
// from the smallest subnormal to the largest double; a dense geometric
// sweep over the flows of real networks in m³/s (1e-7 to 20); the
// neighbours of 1 and of each power of two; the neighbours of 4096 evenly
// spaced patterns in the binades around 1 and at both ends of the range,
// the ends of any table's subintervals, where the series meet their
// largest arguments.
std::vector<double> Varredura() {
  std::vector<double> x;
  std::mt19937_64 gerador(20260);
  for (int binada = 0; binada < 2047; ++binada)
    for (int i = 0; i < 400; ++i) {
      const std::uint64_t mantissa = gerador() & ((std::uint64_t{1} << 52) - 1);
      x.push_back(std::bit_cast<double>((std::uint64_t(binada) << 52) | mantissa));
    }
  for (double q = 1e-7; q < 20; q *= 1.00001)
    x.push_back(q);
  for (std::uint64_t binada : {1, 2, 1021, 1022, 1023, 1024, 2045, 2046})
    for (std::uint64_t i = 0; i < 4096; ++i) {
      const std::uint64_t padrao = (binada << 52) | (i << 40);
      for (std::uint64_t vizinho : {padrao - 1, padrao, padrao + 1})
        x.push_back(std::bit_cast<double>(vizinho));
    }
  for (int e = -1074; e < 1024; ++e) {
    const double v = std::ldexp(1.0, e);
    for (double vizinho : {std::nextafter(v, 0.0), v, std::nextafter(v, HUGE_VAL)})
      if (std::isfinite(vizinho) && vizinho > 0)
        x.push_back(vizinho);
  }
  return x;
}

// n − 1 of Hazen-Williams in the program's constants and in EPANET's, which
// the build holds as constants, and one it takes as a value (the slope's
// exponent of Hazen-Williams' velocity form).
constexpr double Expoentes[] = {0.85, 0.852, 0.54};

TEST(Potencia, DentroDeUmUlpDeStdPow) {
  const std::vector<double> x = Varredura();
  for (const double expoente : Expoentes) {
    std::int64_t pior = 0;
    double piorX = 0;
    for (double v : x) {
      const std::int64_t d = std::abs(Ulps(Potencia(v, expoente), std::pow(v, expoente)));
      if (d > pior) {
        pior = d;
        piorX = v;
      }
    }
    EXPECT_LE(pior, 1) << std::hexfloat << "em x = " << piorX << ", y = " << expoente;
  }
}

TEST(Potencia, ValoresEspeciais) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    double x, esperado;
  };
  for (const double e : Expoentes) {
    for (const Caso& caso : {Caso{0.0, 0.0}, Caso{-0.0, 0.0}, Caso{1.0, 1.0}, Caso{inf, inf},
                             Caso{0x1p-1074, std::pow(0x1p-1074, e)},
                             Caso{0x1p20, std::pow(0x1p20, e)}}) {
      const double y = Potencia(caso.x, e);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(caso.esperado), std::bit_cast<std::uint64_t>(y))
          << std::hexfloat << caso.x << "^" << e << " deu " << y;
    }
    for (double x : {nan, -nan, -1.0, -0x1p-1074, -inf})
      EXPECT_TRUE(std::isnan(Potencia(x, e))) << x << "^" << e;
  }
}

class Caminho : public testing::TestWithParam<CaminhoPotencia> {};

// Each path over the whole sweep and the special values, and in arrays of
// every length up to three vectors, so that every tail is taken.
TEST_P(Caminho, DaOsBitsDoEscalar) {
  const CaminhoPotencia caminho = GetParam();
  if (!CaminhoDisponivel(caminho))
    GTEST_SKIP() << "sem este caminho neste processador";
  std::vector<double> x = Varredura();
  for (double especial : {0.0, -0.0, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(), -2.5})
    x.push_back(especial);
  for (const double expoente : Expoentes) {
    std::vector<double> y(x.size());
    Potencias(x, y, expoente, caminho);
    for (std::size_t i = 0; i < x.size(); ++i)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(Potencia(x[i], expoente)),
                std::bit_cast<std::uint64_t>(y[i]))
          << std::hexfloat << "x = " << x[i] << ", y = " << expoente;
    for (std::size_t n = 0; n <= 12; ++n) {
      std::vector<double> parte(x.end() - static_cast<std::ptrdiff_t>(n), x.end());
      Potencias(parte, parte, expoente, caminho);
      for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(y[x.size() - n + i]),
                  std::bit_cast<std::uint64_t>(parte[i]))
            << "n = " << n << ", i = " << i << ", y = " << expoente;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Potencia, Caminho,
                         testing::Values(CaminhoPotencia::Escalar, CaminhoPotencia::Sse2,
                                         CaminhoPotencia::Avx2));

TEST(Potencia, DasVazoesPorTrecho) {
  const std::vector<double> q = {0, 0.012, -0.034, 1e-310, -5.0};
  const std::vector<int> trechos = {2, 1, 2, 4, 3, 1, 2};
  std::vector<double> y(trechos.size());
  for (const double expoente : Expoentes) {
    PotenciasDasVazoes(q.data(), trechos, y, expoente);
    for (std::size_t j = 0; j < trechos.size(); ++j)
      EXPECT_EQ(Potencia(std::abs(q[static_cast<std::size_t>(trechos[j])]), expoente), y[j])
          << j << ", y = " << expoente;
  }
  // The laws' entry points, with the exponent fixed by the build.
  std::vector<double> fixo(trechos.size());
  PotenciasDasVazoes(q.data(), trechos, y, 0.85);
  PotenciasDasVazoes<constante::ExpoenteDerivadaHW>(q.data(), trechos, fixo);
  EXPECT_EQ(y, fixo);
  PotenciasDasVazoes(q.data(), trechos, y, 0.852);
  PotenciasDasVazoes<constante::ExpoenteDerivadaHWEpanet>(q.data(), trechos, fixo);
  EXPECT_EQ(y, fixo);
  for (double x : {0.012, 1e-310, 5.0}) {
    EXPECT_EQ(Potencia(x, 0.85), Potencia<constante::ExpoenteDerivadaHW>(x)) << x;
    EXPECT_EQ(Potencia(x, 0.852), Potencia<constante::ExpoenteDerivadaHWEpanet>(x)) << x;
  }
}

} // namespace
} // namespace korva
