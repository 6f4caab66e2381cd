// Small networks for the solver tests, built straight into the model.
#pragma once

#include "model/Rede.h"

#include <initializer_list>
#include <vector>

namespace korva::teste {

struct DadosTrecho {
  double junm, junj, L, D, Q, C, E;
};

inline void PoeTrechos(Rede& rede, std::initializer_list<DadosTrecho> trechos) {
  int i = 0;
  for (const DadosTrecho& t : trechos) {
    Trecho& trecho = rede.trechos[++i];
    trecho.JUNM = t.junm;
    trecho.JUNJ = t.junj;
    trecho.L = t.L;
    trecho.D = t.D;
    trecho.Q = t.Q;
    trecho.C = t.C;
    trecho.E = t.E;
  }
  rede.dados.NRS = i;
}

inline void PoeAneis(Rede& rede, const std::vector<std::vector<double>>& aneis) {
  int k = 0;
  for (const std::vector<double>& entradas : aneis) {
    Anel& anel = rede.aneis[++k];
    anel.NRT = static_cast<double>(entradas.size());
    int j = 0;
    for (double entrada : entradas)
      anel.entradas[++j] = entrada;
  }
  rede.dados.LLOPS = k;
}

inline void PoeCotas(Rede& rede, std::initializer_list<double> cotas) {
  int j = 0;
  for (double cota : cotas)
    rede.juncoes[++j].COTA = cota;
  rede.dados.NSS = j;
}

// Two loops over six nodes, pipe 4 shared between them; the initial flows
// satisfy continuity with a supply at node 1 (L/s, m, mm):
//   1 -1- 2 -2- 3
//   3     4     5
//   4 -6- 5 -7- 6
inline Rede DuasMalhas() {
  Rede rede;
  PoeTrechos(rede, {{1, 2, 300, 0.20, 60, 130, 0.1},
                    {2, 3, 250, 0.15, 30, 130, 0.1},
                    {1, 4, 200, 0.15, 40, 130, 0.1},
                    {2, 5, 220, 0.10, 30, 130, 0.1},
                    {3, 6, 180, 0.10, 10, 130, 0.1},
                    {4, 5, 310, 0.15, 20, 130, 0.1},
                    {5, 6, 260, 0.20, 50, 130, 0.1}});
  PoeAneis(rede, {{1, 4, -6, -3}, {2, 5, -7, -4}});
  PoeCotas(rede, {100, 98, 97, 99, 96, 95});
  rede.dados.IH = 100;
  rede.dados.T = 0.0;
  rede.dados.TPC = 1e-4;
  rede.dados.NN = 1;
  rede.dados.PC = 30;
  return rede;
}

// A ring of n pipes over n nodes, 1 -> 2 -> ... -> n -> 1, with no loop to
// balance: the largest networks the tables hold without node 101.
inline Rede Circuito(int n) {
  Rede rede;
  for (int i = 1; i <= n; ++i) {
    Trecho& trecho = rede.trechos[i];
    trecho.JUNM = i;
    trecho.JUNJ = i % n + 1;
    trecho.L = 100;
    trecho.D = 0.1;
    trecho.Q = 5;
    trecho.C = 120;
    trecho.E = 0.1;
  }
  rede.dados.NRS = n;
  rede.dados.NSS = n;
  rede.dados.LLOPS = 0;
  rede.dados.IH = 10;
  rede.dados.NN = 1;
  rede.dados.PC = 50;
  return rede;
}

} // namespace korva::teste
