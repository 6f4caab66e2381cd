// A cycle's pipes measured and walked in order; parallel pipes and pipes from
// a node to itself set apart as loops of their own.
#include "analise/Circuitos.h"

#include <algorithm>
#include <map>
#include <utility>

namespace korva {

Circuito MedeCircuito(const Grafo& grafo, const TrechosDoCircuito& conjunto) {
  Circuito circuito;
  circuito.conjunto = conjunto;
  for (const Ligacao& ligacao : grafo.ligacoes())
    if (conjunto.test(static_cast<std::size_t>(ligacao.trecho))) {
      ++circuito.trechos;
      circuito.comprimento += ligacao.comprimento;
      circuito.numeros.push_back(ligacao.trecho);
    }
  return circuito;
}

std::vector<int> EntradasDoCircuito(const Grafo& grafo, const TrechosDoCircuito& conjunto,
                                    int primeiro, bool adiante) {
  const Ligacao& inicio = grafo.ligacao(primeiro);
  std::vector<int> entradas{adiante ? primeiro : -primeiro};
  const int partida = adiante ? inicio.a : inicio.b;
  int no = adiante ? inicio.b : inicio.a;
  TrechosDoCircuito usados;
  usados.set(static_cast<std::size_t>(primeiro));
  auto Proxima = [&]() -> const Ligacao* {
    for (const Ligacao& ligacao : grafo.ligacoes()) {
      const auto t = static_cast<std::size_t>(ligacao.trecho);
      if (conjunto.test(t) && !usados.test(t) && (ligacao.a == no || ligacao.b == no))
        return &ligacao;
    }
    return nullptr;
  };
  while (no != partida) {
    const Ligacao* ligacao = Proxima();
    if (ligacao == nullptr)
      break; // not reached for a simple cycle
    usados.set(static_cast<std::size_t>(ligacao->trecho));
    entradas.push_back(ligacao->a == no ? ligacao->trecho : -ligacao->trecho);
    no = ligacao->a == no ? ligacao->b : ligacao->a;
  }
  return entradas;
}

TrechosSimples SeparaParalelos(const Grafo& grafo) {
  TrechosSimples separados;
  std::map<std::pair<int, int>, const Ligacao*> pares;
  for (const Ligacao& ligacao : grafo.ligacoes()) {
    const TrechosDoCircuito so = TrechosDoCircuito().set(static_cast<std::size_t>(ligacao.trecho));
    if (ligacao.a == ligacao.b) {
      separados.aparte.push_back(MedeCircuito(grafo, so));
      continue;
    }
    const auto [onde, novo] = pares.try_emplace(std::minmax(ligacao.a, ligacao.b), &ligacao);
    if (novo)
      separados.simples.push_back(&ligacao);
    else
      separados.aparte.push_back(MedeCircuito(
          grafo, so | TrechosDoCircuito().set(static_cast<std::size_t>(onde->second->trecho))));
  }
  return separados;
}

} // namespace korva
