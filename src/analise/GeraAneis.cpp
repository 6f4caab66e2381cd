// A minimum cycle basis by number of pipes: Horton's candidates (for each
// node and pipe, the pipe closed by the node's shortest-path tree), taken
// lightest first while independent over GF(2) on the pipes they use.
#include "analise/GeraAneis.h"

#include "analise/Grafo.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace korva {
namespace {

using Conjunto = std::bitset<MaxTrechos + 1>; // the pipes of a cycle, by number

struct Aresta {
  int trecho;
  int a; // JUNM's index
  int b; // JUNJ's index
  double comprimento;
};

struct Circuito {
  int trechos = 0;
  double comprimento = 0;
  std::vector<int> numeros; // ascending
  Conjunto conjunto;

  auto chave() const { return std::tie(trechos, comprimento, numeros); }
};

class Malha {
public:
  explicit Malha(const Rede& rede) {
    const int nrs = Alcance(rede.dados.NRS, rede.trechos);
    std::map<int, int> indice;
    auto Indice = [&indice](int no) { return indice.try_emplace(no, indice.size()).first->second; };
    for (int i = 1; i <= nrs; ++i) {
      const Trecho& trecho = rede.trechos[i];
      const int a = Indice(Inteiro(trecho.JUNM.numero()));
      const int b = Indice(Inteiro(trecho.JUNJ.numero()));
      const double l = trecho.L;
      arestas_.push_back({i, a, b, std::isfinite(l) && l > 0 ? l : 0.0});
    }
    incidentes_.resize(indice.size());
    for (std::size_t e = 0; e < arestas_.size(); ++e) {
      incidentes_[static_cast<std::size_t>(arestas_[e].a)].push_back(e);
      if (arestas_[e].b != arestas_[e].a)
        incidentes_[static_cast<std::size_t>(arestas_[e].b)].push_back(e);
    }
  }

  const std::vector<Aresta>& arestas() const { return arestas_; }
  const Aresta& aresta(int trecho) const { return arestas_[static_cast<std::size_t>(trecho - 1)]; }

  // Horton's candidates, each once, lightest first.
  std::vector<Circuito> Candidatos() const {
    std::set<std::vector<int>> vistos;
    std::vector<Circuito> candidatos;
    auto Junta = [&](const Conjunto& conjunto) {
      Circuito circuito = Mede(conjunto);
      if (vistos.insert(circuito.numeros).second)
        candidatos.push_back(std::move(circuito));
    };
    for (const Aresta& aresta : arestas_)
      if (aresta.a == aresta.b)
        Junta(Conjunto().set(static_cast<std::size_t>(aresta.trecho)));
    for (std::size_t raiz = 0; raiz < incidentes_.size(); ++raiz)
      CandidatosDe(raiz, Junta);
    std::sort(candidatos.begin(), candidatos.end(),
              [](const Circuito& x, const Circuito& y) { return x.chave() < y.chave(); });
    return candidatos;
  }

private:
  struct Arvore {
    std::vector<std::pair<int, double>> distancia; // pipes, then length from the root
    std::vector<std::size_t> anterior;              // pipe reaching each node; none at the root
  };
  static constexpr std::size_t Nenhum = std::numeric_limits<std::size_t>::max();

  // Shortest paths from `raiz` by pipe count, then length; ties keep the
  // pipe met first, lowest numbers first.
  Arvore Caminhos(std::size_t raiz) const {
    const std::size_t n = incidentes_.size();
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
      for (std::size_t e : incidentes_[u]) {
        const Aresta& aresta = arestas_[e];
        const auto v = static_cast<std::size_t>(aresta.a == static_cast<int>(u) ? aresta.b : aresta.a);
        const std::pair<int, double> d{arvore.distancia[u].first + 1,
                                       arvore.distancia[u].second + aresta.comprimento};
        if (!feito[v] && d < arvore.distancia[v]) {
          arvore.distancia[v] = d;
          arvore.anterior[v] = e;
        }
      }
    }
  }

  // The tree path from a node back to the root: its pipes and the nodes
  // passed, the root left out.
  void Sobe(const Arvore& arvore, std::size_t no, Conjunto& trechos, std::set<std::size_t>& nos) const {
    while (arvore.anterior[no] != Nenhum) {
      const Aresta& aresta = arestas_[arvore.anterior[no]];
      nos.insert(no);
      trechos.set(static_cast<std::size_t>(aresta.trecho));
      no = static_cast<std::size_t>(aresta.a == static_cast<int>(no) ? aresta.b : aresta.a);
    }
  }

  template <class Junta>
  void CandidatosDe(std::size_t raiz, Junta& junta) const {
    const Arvore arvore = Caminhos(raiz);
    for (std::size_t e = 0; e < arestas_.size(); ++e) {
      const Aresta& aresta = arestas_[e];
      const auto a = static_cast<std::size_t>(aresta.a);
      const auto b = static_cast<std::size_t>(aresta.b);
      if (a == b || arvore.anterior[a] == e || arvore.anterior[b] == e ||
          (arvore.anterior[a] == Nenhum && a != raiz))
        continue;
      Conjunto trechos;
      std::set<std::size_t> nosA;
      std::set<std::size_t> nosB;
      Sobe(arvore, a, trechos, nosA);
      Conjunto deB;
      Sobe(arvore, b, deB, nosB);
      const bool disjuntos = std::none_of(nosA.begin(), nosA.end(),
                                          [&nosB](std::size_t no) { return nosB.contains(no); });
      if (disjuntos)
        junta(trechos | deB | Conjunto().set(static_cast<std::size_t>(aresta.trecho)));
    }
  }

  Circuito Mede(const Conjunto& conjunto) const {
    Circuito circuito;
    circuito.conjunto = conjunto;
    for (const Aresta& aresta : arestas_)
      if (conjunto.test(static_cast<std::size_t>(aresta.trecho))) {
        ++circuito.trechos;
        circuito.comprimento += aresta.comprimento;
        circuito.numeros.push_back(aresta.trecho);
      }
    return circuito;
  }

  std::vector<Aresta> arestas_;
  std::vector<std::vector<std::size_t>> incidentes_; // pipes (by index) at each node
};

// The lightest independent candidates, `quantos` of them.
std::vector<Circuito> BaseMinima(const Malha& malha, int quantos) {
  std::vector<std::pair<std::size_t, Conjunto>> linhas; // pivot, reduced row
  std::vector<Circuito> base;
  for (Circuito& candidato : malha.Candidatos()) {
    if (static_cast<int>(base.size()) == quantos)
      break;
    Conjunto resto = candidato.conjunto;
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

// A simple cycle's signed entries walked from pipe `primeiro`, in its own
// direction when `adiante`, otherwise against it.
std::vector<int> Percorre(const Malha& malha, const Conjunto& conjunto, int primeiro, bool adiante) {
  const Aresta& inicio = malha.aresta(primeiro);
  std::vector<int> entradas{adiante ? primeiro : -primeiro};
  const int partida = adiante ? inicio.a : inicio.b;
  int no = adiante ? inicio.b : inicio.a;
  Conjunto usados;
  usados.set(static_cast<std::size_t>(primeiro));
  while (no != partida) {
    for (const Aresta& aresta : malha.arestas()) {
      const auto t = static_cast<std::size_t>(aresta.trecho);
      if (!conjunto.test(t) || usados.test(t) || (aresta.a != no && aresta.b != no))
        continue;
      usados.set(t);
      entradas.push_back(aresta.a == no ? aresta.trecho : -aresta.trecho);
      no = aresta.a == no ? aresta.b : aresta.a;
      break;
    }
  }
  return entradas;
}

std::string Numero(int n) { return TextoNumeroSimples(n); }

} // namespace

AneisGerados GeraAneis(const Rede& rede, const std::optional<Disposicao>& /*posicoes*/) {
  const int nrs = Alcance(rede.dados.NRS, rede.trechos);
  const int circuitos = Grafo(rede, nrs).circuitos();
  if (circuitos > MaxAneis)
    return {{},
            texto::Preenche(texto::AneisDemaisCircuitos, {Numero(circuitos), Numero(MaxAneis)})};
  const Malha malha(rede);
  std::vector<Circuito> base = BaseMinima(malha, circuitos);
  std::sort(base.begin(), base.end(),
            [](const Circuito& x, const Circuito& y) { return x.numeros < y.numeros; });
  AneisGerados gerados;
  for (const Circuito& circuito : base) {
    if (circuito.trechos > MaxEntradasAnel)
      return {{},
              texto::Preenche(texto::AnelGeradoLongo,
                              {Numero(circuito.trechos), Numero(MaxEntradasAnel)})};
    gerados.aneis.push_back(Percorre(malha, circuito.conjunto, circuito.numeros.front(), true));
  }
  return gerados;
}

void PoeAneisGerados(Projeto& projeto, const std::vector<std::vector<int>>& aneis) {
  projeto.defineLLOPS(std::to_string(aneis.size()));
  for (std::size_t k = 0; k < aneis.size(); ++k) {
    const int anel = static_cast<int>(k) + 1;
    projeto.defineNRT(anel, std::to_string(aneis[k].size()));
    for (std::size_t j = 0; j < aneis[k].size(); ++j)
      projeto.painel(anel).entradas[j + 1] = std::to_string(aneis[k][j]);
  }
}

} // namespace korva
