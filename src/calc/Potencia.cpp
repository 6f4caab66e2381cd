// The scalar and SSE2 paths of x^y and the choice of path by processor;
// the AVX2 path is built apart, in PotenciaAvx2.cpp.
#include "calc/Potencia.h"

#include "calc/PotenciaNucleo.h"

#include <cassert>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace korva {
namespace {

using potencia::ComExpoente;
using potencia::Contiguas;
using potencia::DeVazoes;
using potencia::ExpoenteFixo;
using potencia::Percorre;

template <class Expoente_> double PotenciaCom(double x, Expoente_ expoente) {
  using potencia::FaixaEscalar;
  const potencia::Expoente<double> e = potencia::Divide(expoente.valor);
  return potencia::Normais<FaixaEscalar>(x) ? potencia::PotenciaNucleo<FaixaEscalar, true>(x, e)
                                            : potencia::PotenciaNucleo<FaixaEscalar, false>(x, e);
}

#if defined(__x86_64__)
struct FaixaSse2 : potencia::FaixaVetor<potencia::Real2, potencia::Inteiro2> {
  static bool Todos(Inteiro m) { return _mm_movemask_pd(reinterpret_cast<__m128d>(m)) == 0x3; }
};

template <class Expoente_> struct Caminho {
  void (*contiguas)(const double*, double*, std::size_t, Expoente_);
  void (*deVazoes)(const double*, const int*, double*, std::size_t, Expoente_);
};

template <class Expoente_>
void PotenciasSse2(const double* x, double* y, std::size_t n, Expoente_ expoente) {
  Percorre<FaixaSse2>(Contiguas{x}, y, n, expoente);
}

template <class Expoente_>
void PotenciasDasVazoesSse2(const double* q, const int* trechos, double* y, std::size_t n,
                            Expoente_ expoente) {
  Percorre<FaixaSse2>(DeVazoes{q, trechos}, y, n, expoente);
}

bool TemAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

// Chosen once per kind of exponent, on first use.
template <class Expoente_> const Caminho<Expoente_>& CaminhoDoProcessador() {
  static const Caminho<Expoente_> caminho =
      TemAvx2() ? Caminho<Expoente_>{potencia::PotenciasAvx2<Expoente_>,
                                     potencia::PotenciasDasVazoesAvx2<Expoente_>}
                : Caminho<Expoente_>{PotenciasSse2<Expoente_>, PotenciasDasVazoesSse2<Expoente_>};
  return caminho;
}

template <class Expoente_>
void PotenciasDasVazoesCom(const double* q, std::span<const int> trechos, std::span<double> y,
                           Expoente_ expoente) {
  assert(trechos.size() == y.size());
  CaminhoDoProcessador<Expoente_>().deVazoes(q, trechos.data(), y.data(), y.size(), expoente);
}
#else
template <class Expoente_>
void PotenciasDasVazoesCom(const double* q, std::span<const int> trechos, std::span<double> y,
                           Expoente_ expoente) {
  assert(trechos.size() == y.size());
  Percorre<potencia::FaixaEscalar>(DeVazoes{q, trechos.data()}, y.data(), y.size(), expoente);
}
#endif

} // namespace

double Potencia(double x, double expoente) {
  assert(expoente > 0 && expoente < 1);
  return ComExpoente(expoente, [x](auto e) { return PotenciaCom(x, e); });
}

template <const double& expoente> double Potencia(double x) {
  return PotenciaCom(x, ExpoenteFixo<expoente>{});
}
template double Potencia<constante::ExpoenteDerivadaHW>(double);
template double Potencia<constante::ExpoenteDerivadaHWEpanet>(double);

bool CaminhoDisponivel(CaminhoPotencia caminho) {
#if defined(__x86_64__)
  return caminho != CaminhoPotencia::Avx2 || TemAvx2();
#else
  return caminho == CaminhoPotencia::Escalar;
#endif
}

void Potencias(std::span<const double> x, std::span<double> y, double expoente,
               CaminhoPotencia caminho) {
  assert(x.size() == y.size() && CaminhoDisponivel(caminho) && expoente > 0 && expoente < 1);
  ComExpoente(expoente, [&](auto e) {
    switch (caminho) {
#if defined(__x86_64__)
    case CaminhoPotencia::Avx2:
      potencia::PotenciasAvx2(x.data(), y.data(), x.size(), e);
      return;
    case CaminhoPotencia::Sse2:
      PotenciasSse2(x.data(), y.data(), x.size(), e);
      return;
#endif
    default:
      Percorre<potencia::FaixaEscalar>(Contiguas{x.data()}, y.data(), x.size(), e);
    }
  });
}

void Potencias(std::span<const double> x, std::span<double> y, double expoente) {
  assert(x.size() == y.size() && expoente > 0 && expoente < 1);
#if defined(__x86_64__)
  ComExpoente(expoente, [&](auto e) {
    CaminhoDoProcessador<decltype(e)>().contiguas(x.data(), y.data(), x.size(), e);
  });
#else
  Potencias(x, y, expoente, CaminhoPotencia::Escalar);
#endif
}

void PotenciasDasVazoes(const double* q, std::span<const int> trechos, std::span<double> y,
                        double expoente) {
  assert(expoente > 0 && expoente < 1);
  ComExpoente(expoente, [&](auto e) { PotenciasDasVazoesCom(q, trechos, y, e); });
}

template <const double& expoente>
void PotenciasDasVazoes(const double* q, std::span<const int> trechos, std::span<double> y) {
  PotenciasDasVazoesCom(q, trechos, y, ExpoenteFixo<expoente>{});
}
template void PotenciasDasVazoes<constante::ExpoenteDerivadaHW>(const double*,
                                                                std::span<const int>,
                                                                std::span<double>);
template void PotenciasDasVazoes<constante::ExpoenteDerivadaHWEpanet>(const double*,
                                                                      std::span<const int>,
                                                                      std::span<double>);

} // namespace korva
