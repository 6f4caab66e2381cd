// |q|^(n−1) of the Hazen-Williams head loss, x^y for 0 < y < 1, one value or
// many, with the same bits from the scalar, SSE2 and AVX2 paths on any x86-64.
#pragma once

#include <cstddef>
#include <span>

namespace korva {

// x^expoente for x >= 0 and 0 < expoente < 1, faithfully rounded (within 1 ulp
// of std::pow) from subnormals to the largest double; 0 gives 0, +inf +inf,
// NaN and x < 0 NaN.
double Potencia(double x, double expoente);

// The same for an exponent the build holds as a constant, n − 1 of either
// Hazen-Williams law (constante::ExpoenteDerivadaHW, ExpoenteDerivadaHWEpanet):
// the same bits, with no test of the exponent on the way.
template <const double& expoente> double Potencia(double x);

enum class CaminhoPotencia { Escalar, Sse2, Avx2 };

// Whether this build and this processor have `caminho`.
bool CaminhoDisponivel(CaminhoPotencia caminho);

// y[i] = x[i]^expoente by `caminho`, which must be available; y has x's size
// and may be x itself. Every path gives Potencia's bits.
void Potencias(std::span<const double> x, std::span<double> y, double expoente,
               CaminhoPotencia caminho);

// The same by the fastest path this processor has.
void Potencias(std::span<const double> x, std::span<double> y, double expoente);

// y[j] = |q[trechos[j]]|^expoente by the fastest path: the powers of a list
// of loop entries read straight from the flows by pipe.
void PotenciasDasVazoes(const double* q, std::span<const int> trechos, std::span<double> y,
                        double expoente);

// The same for an exponent the build holds as a constant, as Potencia<expoente>.
template <const double& expoente>
void PotenciasDasVazoes(const double* q, std::span<const int> trechos, std::span<double> y);

} // namespace korva
