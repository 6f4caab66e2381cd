// Horton's candidates (for each node and pipe, the pipe closed by the node's
// shortest-path tree), taken lightest first while independent over GF(2).
#include "analise/BaseMinima.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace korva {
namespace {

constexpr std::size_t Nenhum = std::numeric_limits<std::size_t>::max();

struct Arvore {
  std::vector<std::pair<int, double>> distancia; // pipes, then length from the root
  std::vector<std::size_t> anterior;              // pipe reaching each node; none at the root
};

// Shortest paths from `raiz` by pipe count, then length; ties keep the
// pipe met first, lowest numbers first.
Arvore Caminhos(const Grafo& grafo, std::size_t raiz) {
  const std::size_t n = grafo.porIndice().size();
  const std::pair<int, double> infinito{std::numeric_limits<int>::max(), 0.0};
  Arvore arvore{std::vector(n, infinito), std::vector(n, Nenhum)};
  std::vector<bool> feito(n, false);
  arvore.distancia[raiz] = {0, 0.0};
  for (;;) {
    std::size_t u = Nenhum;
    for (std::size_t v = 0; v < n; ++v)
      if (!feito[v] && arvore.distancia[v] != infinito &&
          (u == Nenhum || arvore.distancia[v] < arvore.distancia[u]))
        u = v;
    if (u == Nenhum)
      return arvore;
    feito[u] = true;
    for (std::size_t e : grafo.incidentes(u)) {
      const Ligacao& ligacao = grafo.ligacoes()[e];
      const auto v =
          static_cast<std::size_t>(ligacao.a == static_cast<int>(u) ? ligacao.b : ligacao.a);
      const std::pair<int, double> d{arvore.distancia[u].first + 1,
                                     arvore.distancia[u].second + ligacao.comprimento};
      if (!feito[v] && d < arvore.distancia[v]) {
        arvore.distancia[v] = d;
        arvore.anterior[v] = e;
      }
    }
  }
}

// The tree path from a node back to the root: its pipes and the nodes
// passed, the root left out.
void Sobe(const Grafo& grafo, const Arvore& arvore, std::size_t no, TrechosDoCircuito& trechos,
          std::set<std::size_t>& nos) {
  while (arvore.anterior[no] != Nenhum) {
    const Ligacao& ligacao = grafo.ligacoes()[arvore.anterior[no]];
    nos.insert(no);
    trechos.set(static_cast<std::size_t>(ligacao.trecho));
    no = static_cast<std::size_t>(ligacao.a == static_cast<int>(no) ? ligacao.b : ligacao.a);
  }
}

// The candidates of one root: each pipe off its tree closes one when the
// tree paths to its ends meet only at the root.
template <class Junta>
void CandidatosDe(const Grafo& grafo, std::size_t raiz, Junta& junta) {
  const Arvore arvore = Caminhos(grafo, raiz);
  const std::vector<Ligacao>& ligacoes = grafo.ligacoes();
  for (std::size_t e = 0; e < ligacoes.size(); ++e) {
    const auto a = static_cast<std::size_t>(ligacoes[e].a);
    const auto b = static_cast<std::size_t>(ligacoes[e].b);
    if (a == b || arvore.anterior[a] == e || arvore.anterior[b] == e ||
        (arvore.anterior[a] == Nenhum && a != raiz))
      continue;
    TrechosDoCircuito trechos;
    std::set<std::size_t> nosA;
    std::set<std::size_t> nosB;
    Sobe(grafo, arvore, a, trechos, nosA);
    TrechosDoCircuito deB;
    Sobe(grafo, arvore, b, deB, nosB);
    const bool disjuntos = std::none_of(nosA.begin(), nosA.end(),
                                        [&nosB](std::size_t no) { return nosB.contains(no); });
    if (disjuntos)
      junta(trechos | deB | TrechosDoCircuito().set(static_cast<std::size_t>(ligacoes[e].trecho)));
  }
}

// Horton's candidates, each once, lightest first.
std::vector<Circuito> Candidatos(const Grafo& grafo) {
  std::set<std::vector<int>> vistos;
  std::vector<Circuito> candidatos;
  auto Junta = [&](const TrechosDoCircuito& conjunto) {
    Circuito circuito = MedeCircuito(grafo, conjunto);
    if (vistos.insert(circuito.numeros).second)
      candidatos.push_back(std::move(circuito));
  };
  for (const Ligacao& ligacao : grafo.ligacoes())
    if (ligacao.a == ligacao.b)
      Junta(TrechosDoCircuito().set(static_cast<std::size_t>(ligacao.trecho)));
  for (std::size_t raiz = 0; raiz < grafo.porIndice().size(); ++raiz)
    CandidatosDe(grafo, raiz, Junta);
  std::sort(candidatos.begin(), candidatos.end(),
            [](const Circuito& x, const Circuito& y) { return x.chave() < y.chave(); });
  return candidatos;
}

} // namespace

std::vector<Circuito> BaseMinima(const Grafo& grafo, int quantos) {
  std::vector<std::pair<std::size_t, TrechosDoCircuito>> linhas; // pivot, reduced row
  std::vector<Circuito> base;
  for (Circuito& candidato : Candidatos(grafo)) {
    if (static_cast<int>(base.size()) == quantos)
      break;
    TrechosDoCircuito resto = candidato.conjunto;
    for (const auto& [pivo, linha] : linhas)
      if (resto.test(pivo))
        resto ^= linha;
    if (resto.none())
      continue;
    std::size_t pivo = 0;
    while (!resto.test(pivo))
      ++pivo;
    linhas.emplace_back(pivo, resto);
    base.push_back(std::move(candidato));
  }
  return base;
}

} // namespace korva
