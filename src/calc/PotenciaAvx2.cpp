// The AVX2 path of x^y, four lanes at a time: the only file built for
// AVX2, reached only when the processor has it.
#include "calc/PotenciaNucleo.h"

#include <bit>
#include <cstdint>
#include <immintrin.h>

namespace korva::potencia {
namespace {

struct FaixaAvx2 : FaixaVetor<Real4, Inteiro4> {
  static bool Todos(Inteiro m) {
    return _mm256_movemask_pd(reinterpret_cast<__m256d>(m)) == 0xf;
  }

  // Each lane's row in one load, the four rows turned into columns by
  // shuffles: cheaper than a load and an insert per lane and field.
  static LinhaLog<Real> LeLog(const LinhaLog<double>* tabela, Inteiro i) {
    const __m256d l0 = _mm256_load_pd(&tabela[i[0]].invc);
    const __m256d l1 = _mm256_load_pd(&tabela[i[1]].invc);
    const __m256d l2 = _mm256_load_pd(&tabela[i[2]].invc);
    const __m256d l3 = _mm256_load_pd(&tabela[i[3]].invc);
    const __m256d pares01 = _mm256_unpacklo_pd(l0, l1);  // invc, logcBaixo of lanes 0, 1
    const __m256d impares01 = _mm256_unpackhi_pd(l0, l1); // logc, centro of lanes 0, 1
    const __m256d pares23 = _mm256_unpacklo_pd(l2, l3);
    const __m256d impares23 = _mm256_unpackhi_pd(l2, l3);
    return {std::bit_cast<Real>(_mm256_permute2f128_pd(pares01, pares23, 0x20)),
            std::bit_cast<Real>(_mm256_permute2f128_pd(impares01, impares23, 0x20)),
            std::bit_cast<Real>(_mm256_permute2f128_pd(pares01, pares23, 0x31)),
            std::bit_cast<Real>(_mm256_permute2f128_pd(impares01, impares23, 0x31))};
  }

  static LinhaExp<Real, Inteiro> LeExp(const LinhaExp<double, std::uint64_t>* tabela, Inteiro i) {
    const auto linha = [tabela](std::uint64_t k) { return _mm_load_pd(&tabela[k].cauda); };
    const __m256d l02 = _mm256_insertf128_pd(_mm256_castpd128_pd256(linha(i[0])), linha(i[2]), 1);
    const __m256d l13 = _mm256_insertf128_pd(_mm256_castpd128_pd256(linha(i[1])), linha(i[3]), 1);
    return {std::bit_cast<Real>(_mm256_unpacklo_pd(l02, l13)),
            std::bit_cast<Inteiro>(_mm256_unpackhi_pd(l02, l13))};
  }
};

} // namespace

template <class Expoente_>
void PotenciasAvx2(const double* x, double* y, std::size_t n, Expoente_ expoente) {
  Percorre<FaixaAvx2>(Contiguas{x}, y, n, expoente);
}

template <class Expoente_>
void PotenciasDasVazoesAvx2(const double* q, const int* trechos, double* y, std::size_t n,
                            Expoente_ expoente) {
  Percorre<FaixaAvx2>(DeVazoes{q, trechos}, y, n, expoente);
}

using Hw = ExpoenteFixo<constante::ExpoenteDerivadaHW>;
using HwEpanet = ExpoenteFixo<constante::ExpoenteDerivadaHWEpanet>;
template void PotenciasAvx2(const double*, double*, std::size_t, Hw);
template void PotenciasAvx2(const double*, double*, std::size_t, HwEpanet);
template void PotenciasAvx2(const double*, double*, std::size_t, ExpoenteVariavel);
template void PotenciasDasVazoesAvx2(const double*, const int*, double*, std::size_t, Hw);
template void PotenciasDasVazoesAvx2(const double*, const int*, double*, std::size_t, HwEpanet);
template void PotenciasDasVazoesAvx2(const double*, const int*, double*, std::size_t,
                                     ExpoenteVariavel);

} // namespace korva::potencia
