// Where the nodes have positions and no two pipes cross there, the loops are
// the inner faces of that drawing, traced around each node in the angular
// order of its pipes. Otherwise, for a planar network, the inner faces of a
// planar embedding found from the pipes alone. Otherwise a minimum cycle
// basis by number of pipes:
// Horton's candidates (for each node and pipe, the pipe closed by the node's
// shortest-path tree), taken lightest first while independent over GF(2).
#include "analise/GeraAneis.h"

#include "analise/Grafo.h"
#include "esquema/MontaEsquema.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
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
  bool adiante = true; // the loop's sense runs with its lowest pipe

  auto chave() const { return std::tie(trechos, comprimento, numeros); }
};

class Malha {
public:
  explicit Malha(const Rede& rede) {
    const int nrs = Alcance(rede.dados.NRS, rede.trechos);
    std::map<int, int> indice;
    auto Indice = [this, &indice](int no) {
      const auto [onde, novo] = indice.try_emplace(no, static_cast<int>(indice.size()));
      if (novo)
        nos_.push_back(no);
      return onde->second;
    };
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
  // Node numbers by index.
  const std::vector<int>& nos() const { return nos_; }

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

  std::vector<Aresta> arestas_;
  std::vector<int> nos_;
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
  auto Proxima = [&]() -> const Aresta* {
    for (const Aresta& aresta : malha.arestas()) {
      const auto t = static_cast<std::size_t>(aresta.trecho);
      if (conjunto.test(t) && !usados.test(t) && (aresta.a == no || aresta.b == no))
        return &aresta;
    }
    return nullptr;
  };
  while (no != partida) {
    const Aresta* aresta = Proxima();
    if (aresta == nullptr)
      break; // not reached for a simple cycle
    usados.set(static_cast<std::size_t>(aresta->trecho));
    entradas.push_back(aresta->a == no ? aresta->trecho : -aresta->trecho);
    no = aresta->a == no ? aresta->b : aresta->a;
  }
  return entradas;
}

// ---- The inner faces of a drawing

double Vetorial(Ponto a, Ponto b) { return a.x * b.y - a.y * b.x; }

int Lado(Ponto a, Ponto b, Ponto c) {
  const double v = Vetorial(b - a, c - a);
  return (v > 0) - (v < 0);
}

// Point c, on the line through a and b, lies between them.
bool Entre(Ponto a, Ponto b, Ponto c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

// Segments pq and rs with no end in common meet, touching included.
bool Cruzam(Ponto p, Ponto q, Ponto r, Ponto s) {
  const int d1 = Lado(r, s, p);
  const int d2 = Lado(r, s, q);
  const int d3 = Lado(p, q, r);
  const int d4 = Lado(p, q, s);
  if (d1 * d2 < 0 && d3 * d4 < 0)
    return true;
  return (d1 == 0 && Entre(r, s, p)) || (d2 == 0 && Entre(r, s, q)) ||
         (d3 == 0 && Entre(p, q, r)) || (d4 == 0 && Entre(p, q, s));
}

// The pipes kept as one edge between each pair of nodes (the lowest), and
// the loops of the others: a parallel pipe closes a loop with the lowest
// pipe between its nodes, a pipe from a node to itself is a loop alone.
struct Simples {
  std::vector<const Aresta*> desenhados;
  std::vector<Circuito> aparte;
};

Simples Simplifica(const Malha& malha) {
  Simples simples;
  std::map<std::pair<int, int>, const Aresta*> pares;
  for (const Aresta& aresta : malha.arestas()) {
    const Conjunto so = Conjunto().set(static_cast<std::size_t>(aresta.trecho));
    if (aresta.a == aresta.b) {
      simples.aparte.push_back(malha.Mede(so));
      continue;
    }
    const auto [onde, novo] = pares.try_emplace(std::minmax(aresta.a, aresta.b), &aresta);
    if (novo)
      simples.desenhados.push_back(&aresta);
    else
      simples.aparte.push_back(
          malha.Mede(so | Conjunto().set(static_cast<std::size_t>(onde->second->trecho))));
  }
  return simples;
}

class Desenho {
public:
  Desenho(const Malha& malha, std::vector<Ponto> pontos)
      : malha_(malha), pontos_(std::move(pontos)), simples_(Simplifica(malha)) {}

  bool semCruzamentos() const {
    for (std::size_t i = 0; i < simples_.desenhados.size(); ++i)
      for (std::size_t j = i + 1; j < simples_.desenhados.size(); ++j)
        if (Cruzam(*simples_.desenhados[i], *simples_.desenhados[j]))
          return false;
    return true;
  }

  // The inner faces, clockwise as drawn, and the loops of parallel pipes and
  // of pipes from a node to itself; none when a face is no simple cycle.
  std::optional<std::vector<Circuito>> Aneis() const {
    std::vector<Circuito> aneis = simples_.aparte;
    const std::vector<std::size_t> seguinte = Seguintes();
    std::vector<bool> feito(seguinte.size(), false);
    for (std::size_t inicio = 0; inicio < seguinte.size(); ++inicio) {
      std::vector<std::size_t> face;
      for (std::size_t h = inicio; !feito[h]; h = seguinte[h]) {
        feito[h] = true;
        face.push_back(h);
      }
      if (face.empty() || Area(face) <= 0)
        continue; // the outer face, or a part without cycles
      std::optional<Circuito> anel = CircuitoDaFace(face);
      if (!anel)
        return std::nullopt;
      aneis.push_back(std::move(*anel));
    }
    return aneis;
  }

private:
  // Half-edge 2k runs along drawn pipe k from JUNM to JUNJ, 2k + 1 back.
  int origem(std::size_t h) const {
    const Aresta& aresta = *simples_.desenhados[h / 2];
    return h % 2 == 0 ? aresta.a : aresta.b;
  }
  int destino(std::size_t h) const { return origem(h ^ 1U); }
  Ponto ponto(int no) const { return pontos_[static_cast<std::size_t>(no)]; }

  bool Cruzam(const Aresta& x, const Aresta& y) const {
    for (int fim : {y.a, y.b}) {
      const int outro = fim == y.a ? y.b : y.a;
      if (fim == x.a || fim == x.b) { // one node in common: meet only along one line
        const Ponto comum = ponto(fim);
        const Ponto longe = ponto(fim == x.a ? x.b : x.a);
        return Lado(comum, longe, ponto(outro)) == 0 &&
               Escalar(longe - comum, ponto(outro) - comum) > 0;
      }
    }
    return korva::Cruzam(ponto(x.a), ponto(x.b), ponto(y.a), ponto(y.b));
  }

  // The half-edge after each along its face: at the far node, the pipe just
  // before the way back in the angular order there. With y growing
  // downwards, the inner faces come out clockwise as drawn.
  std::vector<std::size_t> Seguintes() const {
    const std::size_t meias = 2 * simples_.desenhados.size();
    std::vector<std::vector<std::size_t>> saidas(pontos_.size());
    for (std::size_t h = 0; h < meias; ++h)
      saidas[static_cast<std::size_t>(origem(h))].push_back(h);
    std::vector<std::size_t> lugar(meias);
    for (std::vector<std::size_t>& saida : saidas) {
      std::sort(saida.begin(), saida.end(), [this](std::size_t x, std::size_t y) {
        return Angulo(x) < Angulo(y);
      });
      for (std::size_t k = 0; k < saida.size(); ++k)
        lugar[saida[k]] = k;
    }
    std::vector<std::size_t> seguinte(meias);
    for (std::size_t h = 0; h < meias; ++h) {
      const std::vector<std::size_t>& saida = saidas[static_cast<std::size_t>(destino(h))];
      const std::size_t volta = lugar[h ^ 1U];
      seguinte[h] = saida[(volta + saida.size() - 1) % saida.size()];
    }
    return seguinte;
  }

  double Angulo(std::size_t h) const {
    const Ponto d = ponto(destino(h)) - ponto(origem(h));
    return std::atan2(d.y, d.x);
  }

  // Twice the face's signed area; positive for a face inside the drawing.
  // What is left of cancelling terms counts as 0.
  double Area(const std::vector<std::size_t>& face) const {
    double soma = 0;
    double escala = 0;
    for (std::size_t h : face) {
      const double termo = Vetorial(ponto(origem(h)), ponto(destino(h)));
      soma += termo;
      escala += std::abs(termo);
    }
    return soma > 1e-9 * escala ? soma : 0.0;
  }

  // The face's pipes passed once (a branch inside it is passed both ways),
  // when they make one simple cycle.
  std::optional<Circuito> CircuitoDaFace(const std::vector<std::size_t>& face) const {
    std::map<int, std::size_t> passagens; // pipe -> its half-edge on the face
    Conjunto duas;
    for (std::size_t h : face) {
      const int trecho = simples_.desenhados[h / 2]->trecho;
      if (!passagens.try_emplace(trecho, h).second)
        duas.set(static_cast<std::size_t>(trecho));
    }
    Conjunto uma;
    std::map<int, int> grau;
    for (const auto& [trecho, h] : passagens)
      if (!duas.test(static_cast<std::size_t>(trecho))) {
        uma.set(static_cast<std::size_t>(trecho));
        ++grau[origem(h)];
        ++grau[destino(h)];
      }
    if (uma.none() || std::any_of(grau.begin(), grau.end(), [](auto g) { return g.second != 2; }))
      return std::nullopt;
    Circuito circuito = malha_.Mede(uma);
    // A face around a ring held inside it by a branch leaves two rings.
    if (static_cast<int>(Percorre(malha_, uma, circuito.numeros.front(), true).size()) !=
        circuito.trechos)
      return std::nullopt;
    circuito.adiante = passagens.at(circuito.numeros.front()) % 2 == 0;
    return circuito;
  }

  const Malha& malha_;
  std::vector<Ponto> pontos_;          // by node index
  Simples simples_; // the pipes drawn as segments, and the loops kept apart
};

// The loops of the drawing at `posicoes`, when every node has a position
// apart from the others, no two pipes cross, and the faces make `circuitos`
// simple cycles.
std::optional<std::vector<Circuito>> DoDesenho(const Malha& malha, const Disposicao& posicoes,
                                               int circuitos) {
  std::vector<Ponto> pontos;
  std::set<std::pair<double, double>> ocupados;
  for (int no : malha.nos()) {
    const auto onde = posicoes.find(no);
    if (onde == posicoes.end() || !ocupados.insert({onde->second.x, onde->second.y}).second)
      return std::nullopt;
    pontos.push_back(onde->second);
  }
  const Desenho desenho(malha, std::move(pontos));
  if (!desenho.semCruzamentos())
    return std::nullopt;
  std::optional<std::vector<Circuito>> aneis = desenho.Aneis();
  if (!aneis || static_cast<int>(aneis->size()) != circuitos)
    return std::nullopt;
  return aneis;
}

// ---- The faces of a planar embedding found from the pipes alone

// Demoucron, Malgrange and Pertuiset: from a cycle of a 2-connected block,
// each step draws a path of one fragment (a pipe outside the drawn part
// between drawn nodes, or the pipes of a group of undrawn nodes) inside a
// face holding all the fragment's drawn nodes, a fragment with one such
// face first; it splits that face in two. A fragment with no such face
// means the block is not planar. Faces are node cycles; every face of a
// 2-connected drawing is a simple cycle.
class Bloco {
public:
  // `vizinhos`: the block's nodes (local indices) and their neighbours.
  explicit Bloco(std::vector<std::vector<int>> vizinhos) : vizinhos_(std::move(vizinhos)) {}

  std::optional<std::vector<std::vector<int>>> Faces() {
    const auto n = vizinhos_.size();
    desenhado_.assign(n, false);
    std::vector<int> ciclo = UmCiclo();
    for (std::size_t k = 0; k < ciclo.size(); ++k)
      Desenha(ciclo[k], ciclo[(k + 1) % ciclo.size()]);
    faces_ = {ciclo, ciclo};
    for (;;) {
      const std::vector<Fragmento> fragmentos = Fragmentos();
      if (fragmentos.empty())
        return faces_;
      const Fragmento* escolhido = nullptr;
      std::size_t face = 0;
      std::size_t menos = std::numeric_limits<std::size_t>::max();
      for (const Fragmento& fragmento : fragmentos) {
        std::vector<std::size_t> cabem;
        for (std::size_t f = 0; f < faces_.size(); ++f)
          if (Contem(faces_[f], fragmento.contatos))
            cabem.push_back(f);
        if (cabem.empty())
          return std::nullopt;
        if (cabem.size() < menos) {
          menos = cabem.size();
          escolhido = &fragmento;
          face = cabem.front();
        }
      }
      Divide(face, Caminho(*escolhido));
    }
  }

private:
  struct Fragmento {
    std::vector<int> nos; // undrawn nodes; none for a single pipe
    std::vector<int> contatos; // drawn nodes it touches
  };

  static std::pair<int, int> Par(int a, int b) { return std::minmax(a, b); }
  void Desenha(int a, int b) {
    desenhado_[static_cast<std::size_t>(a)] = true;
    desenhado_[static_cast<std::size_t>(b)] = true;
    arestas_.insert(Par(a, b));
  }
  bool Desenhado(int no) const { return desenhado_[static_cast<std::size_t>(no)]; }
  const std::vector<int>& Vizinhos(int no) const { return vizinhos_[static_cast<std::size_t>(no)]; }

  // A cycle through node 0, by a depth-first search's first back pipe.
  std::vector<int> UmCiclo() const {
    std::vector<int> pai(vizinhos_.size(), -1);
    std::vector<int> pilha{0};
    std::vector<bool> visto(vizinhos_.size(), false);
    visto[0] = true;
    std::vector<std::size_t> proximo(vizinhos_.size(), 0);
    while (!pilha.empty()) {
      const int u = pilha.back();
      auto& k = proximo[static_cast<std::size_t>(u)];
      if (k == Vizinhos(u).size()) {
        pilha.pop_back();
        continue;
      }
      const int v = Vizinhos(u)[k++];
      if (v == pai[static_cast<std::size_t>(u)])
        continue;
      if (visto[static_cast<std::size_t>(v)]) { // back to an ancestor on the stack
        std::vector<int> ciclo;
        for (int w = u; w != v; w = pai[static_cast<std::size_t>(w)])
          ciclo.push_back(w);
        ciclo.push_back(v);
        return ciclo;
      }
      visto[static_cast<std::size_t>(v)] = true;
      pai[static_cast<std::size_t>(v)] = u;
      pilha.push_back(v);
    }
    return {}; // not reached in a 2-connected block
  }

  std::vector<Fragmento> Fragmentos() const {
    std::vector<Fragmento> fragmentos;
    const auto n = static_cast<int>(vizinhos_.size());
    std::vector<bool> visto(vizinhos_.size(), false);
    for (int u = 0; u < n; ++u) {
      if (Desenhado(u)) {
        for (int v : Vizinhos(u))
          if (u < v && Desenhado(v) && !arestas_.contains(Par(u, v)))
            fragmentos.push_back({{}, {u, v}});
        continue;
      }
      if (visto[static_cast<std::size_t>(u)])
        continue;
      Fragmento fragmento;
      std::set<int> contatos;
      std::deque<int> fila{u};
      visto[static_cast<std::size_t>(u)] = true;
      while (!fila.empty()) {
        const int w = fila.front();
        fila.pop_front();
        fragmento.nos.push_back(w);
        for (int v : Vizinhos(w))
          if (Desenhado(v))
            contatos.insert(v);
          else if (!visto[static_cast<std::size_t>(v)]) {
            visto[static_cast<std::size_t>(v)] = true;
            fila.push_back(v);
          }
      }
      fragmento.contatos.assign(contatos.begin(), contatos.end());
      fragmentos.push_back(std::move(fragmento));
    }
    return fragmentos;
  }

  static bool Contem(const std::vector<int>& face, const std::vector<int>& nos) {
    return std::all_of(nos.begin(), nos.end(), [&face](int no) {
      return std::find(face.begin(), face.end(), no) != face.end();
    });
  }

  // A path through the fragment between two of its drawn nodes; a 2-connected
  // block gives every fragment two.
  std::vector<int> Caminho(const Fragmento& fragmento) const {
    if (fragmento.nos.empty())
      return fragmento.contatos;
    const std::set<int> dentro(fragmento.nos.begin(), fragmento.nos.end());
    const int inicio = fragmento.contatos.front();
    std::map<int, int> anterior; // undrawn node -> the node it was reached from
    std::deque<int> fila;
    for (int v : Vizinhos(inicio))
      if (dentro.contains(v) && anterior.try_emplace(v, inicio).second)
        fila.push_back(v);
    while (!fila.empty()) {
      const int w = fila.front();
      fila.pop_front();
      for (int v : Vizinhos(w)) {
        if (Desenhado(v) && v != inicio) {
          std::vector<int> caminho{v};
          for (int x = w; x != inicio; x = anterior.at(x))
            caminho.push_back(x);
          caminho.push_back(inicio);
          return caminho;
        }
        if (dentro.contains(v) && anterior.try_emplace(v, w).second)
          fila.push_back(v);
      }
    }
    return {}; // not reached in a 2-connected block
  }

  // Face `f` split by `caminho`, whose ends are on it.
  void Divide(std::size_t f, const std::vector<int>& caminho) {
    for (std::size_t k = 0; k + 1 < caminho.size(); ++k)
      Desenha(caminho[k], caminho[k + 1]);
    const std::vector<int> face = faces_[f];
    const auto m = face.size();
    auto Lugar = [&face](int no) {
      return static_cast<std::size_t>(std::find(face.begin(), face.end(), no) - face.begin());
    };
    const std::size_t i = Lugar(caminho.front());
    const std::size_t j = Lugar(caminho.back());
    std::vector<int> uma; // face from the path's start to its end, back along the path
    for (std::size_t k = i; k != j; k = (k + 1) % m)
      uma.push_back(face[k]);
    uma.insert(uma.end(), caminho.rbegin(), caminho.rend() - 1);
    std::vector<int> outra; // face from the path's end to its start, then along the path
    for (std::size_t k = j; k != i; k = (k + 1) % m)
      outra.push_back(face[k]);
    outra.insert(outra.end(), caminho.begin(), caminho.end() - 1);
    faces_[f] = std::move(uma);
    faces_.push_back(std::move(outra));
  }

  std::vector<std::vector<int>> vizinhos_;
  std::vector<bool> desenhado_;
  std::set<std::pair<int, int>> arestas_; // drawn pipes, by their nodes
  std::vector<std::vector<int>> faces_;
};

// The 2-connected blocks of the simple graph of `desenhados` over `nos`
// nodes, each as its pipes; pipes on no cycle are blocks of one pipe.
std::vector<std::vector<const Aresta*>> Blocos(const std::vector<const Aresta*>& desenhados,
                                               std::size_t nos) {
  std::vector<std::vector<std::size_t>> incidentes(nos);
  for (std::size_t e = 0; e < desenhados.size(); ++e) {
    incidentes[static_cast<std::size_t>(desenhados[e]->a)].push_back(e);
    incidentes[static_cast<std::size_t>(desenhados[e]->b)].push_back(e);
  }
  std::vector<std::vector<const Aresta*>> blocos;
  std::vector<int> ordem(nos, -1);
  std::vector<int> baixo(nos, 0);
  std::vector<std::size_t> pilha; // pipes met, not yet in a block
  int contador = 0;
  auto Visita = [&](auto& visita, std::size_t u, std::size_t pelo) -> void {
    ordem[u] = baixo[u] = contador++;
    for (std::size_t e : incidentes[u]) {
      if (e == pelo)
        continue;
      const Aresta& aresta = *desenhados[e];
      const auto v =
          static_cast<std::size_t>(aresta.a == static_cast<int>(u) ? aresta.b : aresta.a);
      if (ordem[v] < 0) {
        pilha.push_back(e);
        visita(visita, v, e);
        baixo[u] = std::min(baixo[u], baixo[v]);
        if (baixo[v] >= ordem[u]) { // u separates v's side: a block closes
          std::vector<const Aresta*> bloco;
          std::size_t topo = 0;
          do {
            topo = pilha.back();
            pilha.pop_back();
            bloco.push_back(desenhados[topo]);
          } while (topo != e);
          blocos.push_back(std::move(bloco));
        }
      } else if (ordem[v] < ordem[u]) {
        pilha.push_back(e);
        baixo[u] = std::min(baixo[u], ordem[v]);
      }
    }
  };
  for (std::size_t u = 0; u < nos; ++u)
    if (ordem[u] < 0)
      Visita(Visita, u, std::numeric_limits<std::size_t>::max());
  return blocos;
}

// The loops of a planar embedding: in each block the faces but the outer
// one, taken as the face of the most pipes, then of the greatest total
// length, then of the lowest pipe numbers; and the loops of parallel pipes
// and pipes from a node to itself. None when a block is not planar. With no
// drawing to go by, each loop runs in its lowest pipe's direction.
std::optional<std::vector<Circuito>> DoMergulho(const Malha& malha, int circuitos) {
  const Simples simples = Simplifica(malha);
  std::vector<Circuito> aneis = simples.aparte;
  for (const std::vector<const Aresta*>& bloco : Blocos(simples.desenhados, malha.nos().size())) {
    if (bloco.size() < 3)
      continue;
    std::map<int, int> local; // node index -> index within the block
    std::vector<std::vector<int>> vizinhos;
    std::map<std::pair<int, int>, int> trechos; // local nodes -> pipe
    auto Local = [&](int no) {
      const auto [onde, novo] = local.try_emplace(no, static_cast<int>(local.size()));
      if (novo)
        vizinhos.emplace_back();
      return onde->second;
    };
    for (const Aresta* aresta : bloco) {
      const int a = Local(aresta->a);
      const int b = Local(aresta->b);
      vizinhos[static_cast<std::size_t>(a)].push_back(b);
      vizinhos[static_cast<std::size_t>(b)].push_back(a);
      trechos[std::minmax(a, b)] = aresta->trecho;
    }
    const std::optional<std::vector<std::vector<int>>> faces = Bloco(std::move(vizinhos)).Faces();
    if (!faces)
      return std::nullopt;
    std::vector<Circuito> daqui;
    for (const std::vector<int>& face : *faces) {
      Conjunto conjunto;
      for (std::size_t k = 0; k < face.size(); ++k)
        conjunto.set(static_cast<std::size_t>(
            trechos.at(std::minmax(face[k], face[(k + 1) % face.size()]))));
      daqui.push_back(malha.Mede(conjunto));
    }
    const auto externa =
        std::max_element(daqui.begin(), daqui.end(), [](const Circuito& x, const Circuito& y) {
          return std::tie(x.trechos, x.comprimento, y.numeros) <
                 std::tie(y.trechos, y.comprimento, x.numeros);
        });
    daqui.erase(externa);
    aneis.insert(aneis.end(), daqui.begin(), daqui.end());
  }
  if (static_cast<int>(aneis.size()) != circuitos)
    return std::nullopt;
  return aneis;
}

// From the positions given, else from the picture's layout, else from a
// planar embedding, else the minimum cycle basis.
std::vector<Circuito> Circuitos(const Rede& rede, const Malha& malha,
                                const std::optional<Disposicao>& posicoes, int circuitos) {
  if (circuitos == 0)
    return {};
  if (posicoes)
    if (auto aneis = DoDesenho(malha, *posicoes, circuitos))
      return std::move(*aneis);
  try {
    if (auto aneis = DoDesenho(malha, DispoeNos(MontaEsquema(rede, false, ".")), circuitos))
      return std::move(*aneis);
  } catch (const std::runtime_error&) {
    // Graphviz is missing or failed: the embedding and the basis need no drawing.
  }
  if (auto aneis = DoMergulho(malha, circuitos))
    return std::move(*aneis);
  return BaseMinima(malha, circuitos);
}

std::string Numero(int n) { return TextoNumeroSimples(n); }

// The loops as entries: ordered by their lowest pipes, each from its lowest
// pipe; refused when one is too long.
AneisGerados Entradas(const Malha& malha, std::vector<Circuito> base) {
  std::sort(base.begin(), base.end(),
            [](const Circuito& x, const Circuito& y) { return x.numeros < y.numeros; });
  AneisGerados gerados;
  for (const Circuito& circuito : base) {
    if (circuito.trechos > MaxEntradasAnel)
      return {{},
              texto::Preenche(texto::AnelGeradoLongo,
                              {Numero(circuito.trechos), Numero(MaxEntradasAnel)})};
    gerados.aneis.push_back(
        Percorre(malha, circuito.conjunto, circuito.numeros.front(), circuito.adiante));
  }
  return gerados;
}

} // namespace

AneisGerados GeraAneis(const Rede& rede, const std::optional<Disposicao>& posicoes) {
  const int nrs = Alcance(rede.dados.NRS, rede.trechos);
  const int circuitos = Grafo(rede, nrs).circuitos();
  if (circuitos > MaxAneis)
    return {{},
            texto::Preenche(texto::AneisDemaisCircuitos, {Numero(circuitos), Numero(MaxAneis)})};
  const Malha malha(rede);
  return Entradas(malha, Circuitos(rede, malha, posicoes, circuitos));
}

std::optional<AneisGerados> AneisPlanares(const Rede& rede) {
  const int nrs = Alcance(rede.dados.NRS, rede.trechos);
  const int circuitos = Grafo(rede, nrs).circuitos();
  if (circuitos > MaxAneis)
    return AneisGerados{{},
                        texto::Preenche(texto::AneisDemaisCircuitos,
                                        {Numero(circuitos), Numero(MaxAneis)})};
  const Malha malha(rede);
  std::optional<std::vector<Circuito>> aneis = DoMergulho(malha, circuitos);
  if (!aneis)
    return std::nullopt;
  return Entradas(malha, std::move(*aneis));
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
