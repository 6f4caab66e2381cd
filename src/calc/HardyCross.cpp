// Hardy Cross balancing: each loop in turn gets the flow correction
// DQ = ΣR·q·|q|^(n−1) / Σn·R·|q|^(n−1), applied at once to its pipes.
#include "calc/Leitura.h"
#include "calc/PerdaCarga.h"
#include "calc/Solucao.h"

#include <array>
#include <cmath>
#include <vector>

namespace korva {
namespace {

// One non-zero loop entry: the pipe, and +1 or −1 as its positive direction
// runs with or against the loop's sense of travel.
struct Entrada {
  int trecho;
  double sinal;
};

// The loops as the iterations walk them: every entry in order, duplicates
// included, empty entries dropped; loop k spans inicio[k-1]..inicio[k].
struct Malha {
  std::vector<Entrada> entradas;
  std::vector<std::size_t> inicio{0};
};

Malha LeMalha(const Rede& rede, int llops) {
  Malha malha;
  for (int k = 1; k <= llops; ++k) {
    const Anel& anel = rede.aneis[k];
    const int nrt = Inteiro(anel.NRT);
    for (int j = 1; j <= nrt; ++j) {
      const int numero = NumeroInteiro(anel.entradas[j]);
      if (numero == 0)
        continue;
      const int trecho = numero > 0 ? numero : -numero;
      (void)rede.trechos[trecho]; // an entry beyond the pipe table is a failure
      malha.entradas.push_back({trecho, numero > 0 ? 1.0 : -1.0});
    }
    malha.inicio.push_back(malha.entradas.size());
  }
  return malha;
}

template <class Perda>
void Itera(Rede& rede, const Malha& malha, int llops, int ih, double T, double TPC,
           const Continuacao& continua) {
  std::array<double, MaxTrechos + 1> Q{};
  std::array<double, MaxTrechos + 1> R{};
  for (const Entrada& entrada : malha.entradas) {
    Q[entrada.trecho] = rede.trechos[entrada.trecho].Q;
    R[entrada.trecho] = rede.trechos[entrada.trecho].R;
  }

  Resultados& resultados = rede.resultados;
  resultados.IT = ih > 0 ? ih : 0;
  resultados.Convergiu = false;
  // The corrections go back into the model even when an iteration fails, so
  // that a failed calculation leaves the flows as far as they got.
  auto devolve = [&] {
    for (const Entrada& entrada : malha.entradas)
      rede.trechos[entrada.trecho].Q = Q[entrada.trecho];
  };
  int it = 1;
  try {
    for (; it <= ih; ++it) {
      if (continua && !continua(it, ih))
        throw CalculoInterrompido();
      int convergidos = 0;
      for (int k = 0; k < llops; ++k) {
        const Entrada* primeira = malha.entradas.data() + malha.inicio[k];
        const Entrada* fim = malha.entradas.data() + malha.inicio[k + 1];
        double SH = 0;
        double SD = 0;
        for (const Entrada* e = primeira; e != fim; ++e) {
          const double q = Q[e->trecho];
          const double termo = R[e->trecho] * Perda::PotenciaDerivada(std::abs(q));
          SH += e->sinal * termo * q;
          SD += Perda::expoente * termo;
        }
        Finito(SH, "soma das perdas do anel inválida");
        Finito(SD, "soma das derivadas do anel inválida");
        const double DQ = Finito(SH / SD, "correção do anel inválida");
        for (const Entrada* e = primeira; e != fim; ++e)
          Q[e->trecho] -= e->sinal * DQ;
        if (std::abs(DQ) <= T || std::abs(SH) <= TPC)
          ++convergidos;
      }
      if (llops <= convergidos) {
        resultados.IT = it;
        resultados.Convergiu = true;
        break;
      }
      if (it == ih)
        break; // IH may be the largest int, which ++it would overflow
    }
  } catch (const FalhaCalculo&) {
    resultados.IT = it;
    devolve();
    throw;
  }
  devolve();
}

} // namespace

void EquilibraAneis(Rede& rede, Lei lei, const Continuacao& continua) {
  const DadosProblema& dados = rede.dados;
  const int ih = NumeroInteiro(dados.IH);
  const int llops = NumeroInteiro(dados.LLOPS);
  const double T = Numero(dados.T);
  const double TPC = Numero(dados.TPC);
  // The loops are walked only by an iteration, so without one nothing in
  // them can fail.
  const Malha malha = ih > 0 ? LeMalha(rede, llops) : Malha{};
  ComPerda(lei, [&](auto perda) {
    Itera<decltype(perda)>(rede, malha, llops, ih, T, TPC, continua);
  });
}

} // namespace korva
