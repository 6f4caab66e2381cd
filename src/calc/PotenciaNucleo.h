// The x^y kernel, 0 < y < 1, written once over a lane type (a double, or a vector
// of two or four) so that every path performs the same IEEE operations in order.
#pragma once

#include "calc/Constantes.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace korva::potencia {

// log x = k·ln 2 + log c + log1p((z − c)·invc) for x = 2^k·z, z in
// [0x1.6a1p-1, 0x1.6a1p0) and c the double nearest the centre of z's
// subinterval (1 in the one around 1), invc = 1/c rounded. logc is log c
// rounded to a multiple of 2^-42 (then k·Ln2Alto + logc is exact) and
// logcBaixo the rest. exp: 2^(i/128) = asdouble(bits[i] + (i << 45))·(1 + cauda[i]).
// Each lane reads one row of each table.
inline constexpr int BitsLog = 9;
inline constexpr int TamanhoLog = 1 << BitsLog;
inline constexpr int BitsExp = 7;
inline constexpr int TamanhoExp = 1 << BitsExp;
template <class Real> struct LinhaLog {
  Real invc, logc, logcBaixo, centro;
};
template <class Real, class Inteiro> struct LinhaExp {
  Real cauda;
  Inteiro bits;
};
struct Tabelas {
  alignas(32) LinhaLog<double> log[TamanhoLog];
  alignas(16) LinhaExp<double, std::uint64_t> exp[TamanhoExp];
};
extern const Tabelas TabelasPotencia;

// The exponent as a constant of the build, which the compiler folds into the
// kernel's steps (a short call then costs what it did with one exponent), or
// as a value; both give the same bits. The constant comes by reference: a
// double as a template argument is C++20 that clang 14 does not take yet.
template <const double& y> struct ExpoenteFixo {
  static constexpr double valor = y;
};
struct ExpoenteVariavel {
  double valor;
};

// Runs `acao` with `y` as a constant when it is n − 1 of a Hazen-Williams
// law, as a value otherwise.
template <class Acao>
[[gnu::always_inline]] inline decltype(auto) ComExpoente(double y, Acao&& acao) {
  if (y == constante::ExpoenteDerivadaHW)
    return acao(ExpoenteFixo<constante::ExpoenteDerivadaHW>{});
  if (y == constante::ExpoenteDerivadaHWEpanet)
    return acao(ExpoenteFixo<constante::ExpoenteDerivadaHWEpanet>{});
  return acao(ExpoenteVariavel{y});
}

#if defined(__x86_64__)
// The AVX2 path over raw arrays, from the one file built for AVX2, for
// either kind of exponent.
template <class Expoente_>
void PotenciasAvx2(const double* x, double* y, std::size_t n, Expoente_ expoente);
template <class Expoente_>
void PotenciasDasVazoesAvx2(const double* q, const int* trechos, double* y, std::size_t n,
                            Expoente_ expoente);
#endif

// Internal linkage: the file built for AVX2 includes this too, and its
// copies must never stand in for the others at link time.
namespace {

inline constexpr std::uint64_t Inicio = 0x3fe6a10000000000; // the pattern of z's lower end
inline constexpr std::uint64_t Vies = std::uint64_t{1024} << 52; // keeps k + 1024 unsigned
inline constexpr double Ln2Alto = 0x1.62e42fefa38p-1;            // 42 bits
inline constexpr double Ln2Baixo = 0x1.ef35793c7673p-45;
inline constexpr double Ln2NAlto = 0x1.62e42fefap-8; // ln 2/128 in 35 bits
inline constexpr double Ln2NBaixo = 0x1.cf79abc9e3b3ap-47;
inline constexpr double InvLn2N = 0x1.71547652b82fep+7; // 128/ln 2
inline constexpr double Arredonda = 0x1.8p52;           // adding it rounds to an integer

// The exponent y split for the product y·log x: alto keeps y's leading 25
// bits, so that alto·(26 bits) is exact, and baixo = y − alto is exact too.
template <class Real> struct Expoente {
  Real y, alto, baixo;
};
constexpr Expoente<double> Divide(double y) {
  const double alto =
      std::bit_cast<double>(std::bit_cast<std::uint64_t>(y) & ~std::uint64_t{0xfffffff});
  return {y, alto, y - alto};
}
static_assert(Divide(0.85).alto == 0x1.b33333p-1 && Divide(0.85).baixo == 0x1.9999998p-28);


// x^y lane by lane, 0 < y < 1. Faixa gives the lane types Real and Inteiro (double and
// uint64_t, or vectors of them), Menor (a < b as a mask of all ones or
// zeros), Seleciona (by mask), LeLog and LeExp (row i of a table, lane by
// lane); Percorre also takes its Todos, Carrega and Guarda. Every step is a
// correctly rounded IEEE operation or exact bit work; built without
// contraction, all lane types give the same bits. With `normais`, every lane must hold a positive
// normal number: the steps for the others then drop out, and the rest gives
// the same bits.
template <class Faixa, bool normais>
[[gnu::always_inline]] inline typename Faixa::Real
PotenciaNucleo(typename Faixa::Real x, const Expoente<typename Faixa::Real>& y) {
  using Real = typename Faixa::Real;
  using Inteiro = typename Faixa::Inteiro;
  const Tabelas& t = TabelasPotencia;
  const Real zero{};

  // Subnormals are scaled by 2^52 into the normal range first.
  const Inteiro subnormal = normais ? Inteiro{} : Faixa::Menor(x, zero + 0x1p-1022);
  const Real xn = normais ? x : Faixa::Seleciona(subnormal, x * 0x1p52, x);
  const Inteiro ix = std::bit_cast<Inteiro>(xn);
  const Inteiro desvio = ix - Inicio + Vies;
  const Inteiro i = (desvio >> (52 - BitsLog)) & (TamanhoLog - 1);
  const Real z = std::bit_cast<Real>(ix - (desvio & (std::uint64_t{0xfff} << 52)) + Vies);
  const Inteiro expoente = (desvio >> 52) | std::uint64_t{0x4330000000000000}; // 2^52 + k + 1024
  const Real kNormal = std::bit_cast<Real>(expoente) - (0x1p52 + 1024.0);
  const Real k = normais ? kNormal : kNormal - Faixa::Seleciona(subnormal, zero + 52.0, zero);
  const LinhaLog<Real> c = Faixa::LeLog(t.log, i);

  // Error bound, relative to the result, which must stay under half an ulp
  // (2^-54) for the rounded power to be within 1 ulp of the exact one.
  // r: z − c is exact (c is within a factor 2 of z), invc and the product
  // round, so r is off by under 2^-52·|r| <= 2^-62, |r| <= 2^-10 (also in
  // the subinterval around 1). The series stops at r^5: r^6/6 < 2^-62.5.
  // exp stops at s^5: |s| < 2^-8.5, s^6/720 < 2^-60.4. The roundings in
  // the sums stay under 2^-66; in all, under 2^-59.5.
  const Real r = (z - c.centro) * c.invc;

  // log x = hi + lo, hi from an exact two-sum of k·ln 2 + logc and r. |t1|
  // >= |r| unless t1 is 0 (only the subinterval around 1 has c = 1, and the
  // others' centres lie farther from 1 than half their width), so the short
  // form of the two-sum is exact.
  const Real t1 = k * Ln2Alto + c.logc;
  const Real hi = t1 + r;
  const Real erroSoma = r - (hi - t1);
  const Real r2 = r * r;
  const Real serie =
      r2 * -0.5 + r2 * r * ((0x1.5555555555555p-2 + r * -0.25) + r2 * 0.2);
  const Real lo = ((k * Ln2Baixo + c.logcBaixo) + erroSoma) + serie;

  // y·log x = eAlto + eBaixo: the halves of hi and y multiply exactly.
  const Real hiAlto = std::bit_cast<Real>(std::bit_cast<Inteiro>(hi) & ~std::uint64_t{0x7ffffff});
  const Real hiBaixo = hi - hiAlto;
  const Real eAlto = y.alto * hiAlto;
  const Real eBaixo = y.baixo * hiAlto + y.y * (hiBaixo + lo);

  // exp(eAlto + eBaixo) = 2^(m/128)·exp(s), |s| < ln 2/256 + |eBaixo|. With
  // y < 1, x^y of any positive double is a normal number, so the scale never
  // leaves the exponent's range.
  const Real md = eAlto * InvLn2N + Arredonda;
  const Inteiro m = std::bit_cast<Inteiro>(md);
  const Real mr = md - Arredonda;
  const Real s = ((eAlto - mr * Ln2NAlto) - mr * Ln2NBaixo) + eBaixo;
  const LinhaExp<Real, Inteiro> e = Faixa::LeExp(t.exp, m & (TamanhoExp - 1));
  const Real escala = std::bit_cast<Real>(e.bits + (m << (52 - BitsExp)));
  const Real s2 = s * s;
  const Real resto = e.cauda + s + s2 * (0.5 + s * 0x1.5555555555555p-3) +
                     s2 * s2 * (0x1.5555555555555p-5 + s * 0x1.1111111111111p-7);
  const Real potencia = escala + escala * resto;

  if constexpr (normais)
    return potencia;
  // 0 gives +0 and +inf itself, NaN stays NaN, x < 0 gives NaN, as std::pow.
  const Inteiro positivoFinito =
      Faixa::Menor(zero, x) & Faixa::Menor(x, zero + __builtin_inf());
  const Real especial = Faixa::Seleciona(Faixa::Menor(x, zero), zero + __builtin_nan(""), x + 0.0);
  return Faixa::Seleciona(positivoFinito, potencia, especial);
}

struct FaixaEscalar {
  using Real = double;
  using Inteiro = std::uint64_t;
  static Inteiro Menor(Real a, Real b) { return a < b ? ~Inteiro{} : Inteiro{}; }
  static bool Todos(Inteiro m) { return m != 0; }
  static Real Seleciona(Inteiro m, Real a, Real b) {
    return std::bit_cast<Real>((std::bit_cast<Inteiro>(a) & m) | (std::bit_cast<Inteiro>(b) & ~m));
  }
  static LinhaLog<Real> LeLog(const LinhaLog<double>* tabela, Inteiro i) { return tabela[i]; }
  static LinhaExp<Real, Inteiro> LeExp(const LinhaExp<double, Inteiro>* tabela, Inteiro i) {
    return tabela[i];
  }
  template <class Entrada> static Real Carrega(Entrada entrada, std::size_t i, std::size_t) {
    return entrada(i);
  }
  static void Guarda(Real v, double* y, std::size_t) { *y = v; }
};

// Lanes of GCC vectors of doubles and of their patterns; the path that
// derives from it gives Todos, whether a mask is all ones in every lane.
template <class Reais, class Inteiros> struct FaixaVetor {
  using Real = Reais;
  using Inteiro = Inteiros;
  static constexpr std::size_t largura = sizeof(Real) / sizeof(double);
  static Inteiro Menor(Real a, Real b) { return std::bit_cast<Inteiro>(a < b); }
  static Real Seleciona(Inteiro m, Real a, Real b) {
    return std::bit_cast<Real>((std::bit_cast<Inteiro>(a) & m) | (std::bit_cast<Inteiro>(b) & ~m));
  }
  static LinhaLog<Real> LeLog(const LinhaLog<double>* tabela, Inteiro i) {
    LinhaLog<Real> v;
    for (std::size_t k = 0; k < largura; ++k) {
      const LinhaLog<double>& linha = tabela[i[k]];
      v.invc[k] = linha.invc;
      v.logc[k] = linha.logc;
      v.logcBaixo[k] = linha.logcBaixo;
      v.centro[k] = linha.centro;
    }
    return v;
  }
  static LinhaExp<Real, Inteiro> LeExp(const LinhaExp<double, std::uint64_t>* tabela, Inteiro i) {
    LinhaExp<Real, Inteiro> v;
    for (std::size_t k = 0; k < largura; ++k) {
      v.cauda[k] = tabela[i[k]].cauda;
      v.bits[k] = tabela[i[k]].bits;
    }
    return v;
  }
  // The lanes past n hold 1, whose power is plain.
  template <class Entrada> static Real Carrega(Entrada entrada, std::size_t i, std::size_t n) {
    Real v = Real{} + 1.0;
    for (std::size_t k = 0; k < n; ++k)
      v[k] = entrada(i + k);
    return v;
  }
  static void Guarda(Real v, double* y, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
      y[k] = v[k];
  }
};

typedef double Real2 __attribute__((vector_size(16)));
typedef std::uint64_t Inteiro2 __attribute__((vector_size(16)));
typedef double Real4 __attribute__((vector_size(32)));
typedef std::uint64_t Inteiro4 __attribute__((vector_size(32)));

// The inputs by position: an array, or the absolute flows of a list of pipes.
struct Contiguas {
  const double* x;
  double operator()(std::size_t i) const { return x[i]; }
};
struct DeVazoes {
  const double* q;
  const int* trechos;
  double operator()(std::size_t i) const {
    return __builtin_fabs(q[static_cast<std::size_t>(trechos[i])]);
  }
};

// Whether every lane of x is a positive normal number, as flows nearly
// always are.
template <class Faixa> inline auto Normais(typename Faixa::Real x) {
  const typename Faixa::Real zero{};
  return ~Faixa::Menor(x, zero + 0x1p-1022) & Faixa::Menor(x, zero + __builtin_inf());
}

// y[i] = entrada(i)^expoente.valor for i < n, two lane sets of Faixa at a time:
// one alone leaves the processor waiting on its long chain of dependent steps.
template <class Faixa, class Entrada, class Expoente_>
inline void Percorre(Entrada entrada, double* y, std::size_t n, Expoente_ expoente) {
  using Real = typename Faixa::Real;
  constexpr std::size_t largura = sizeof(Real) / sizeof(double);
  const Expoente<double> partes = Divide(expoente.valor);
  const Real zero{};
  const Expoente<Real> e{zero + partes.y, zero + partes.alto, zero + partes.baixo};
  std::size_t i = 0;
  for (; i + 2 * largura <= n; i += 2 * largura) {
    const Real a = Faixa::Carrega(entrada, i, largura);
    const Real b = Faixa::Carrega(entrada, i + largura, largura);
    if (Faixa::Todos(Normais<Faixa>(a) & Normais<Faixa>(b))) {
      Faixa::Guarda(PotenciaNucleo<Faixa, true>(a, e), y + i, largura);
      Faixa::Guarda(PotenciaNucleo<Faixa, true>(b, e), y + i + largura, largura);
    } else {
      Faixa::Guarda(PotenciaNucleo<Faixa, false>(a, e), y + i, largura);
      Faixa::Guarda(PotenciaNucleo<Faixa, false>(b, e), y + i + largura, largura);
    }
  }
  for (; i < n; i += largura) {
    const std::size_t k = n - i < largura ? n - i : largura;
    const Real a = Faixa::Carrega(entrada, i, k);
    Faixa::Guarda(Faixa::Todos(Normais<Faixa>(a)) ? PotenciaNucleo<Faixa, true>(a, e)
                                                  : PotenciaNucleo<Faixa, false>(a, e),
                  y + i, k);
  }
}

} // namespace
} // namespace korva::potencia
