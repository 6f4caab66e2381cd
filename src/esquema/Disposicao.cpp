// Graphviz's neato on an undirected graph of the nodes and pipes, with the
// neato plugin built in, from a few fixed starts of which the best is kept.
#include "esquema/Disposicao.h"

#include "controles/Textos.h"

#include <gvc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <dlfcn.h>

#ifndef KORVA_PLUGIN_NEATO
#error "KORVA_PLUGIN_NEATO must name Graphviz's neato layout plugin"
#endif

namespace korva {
namespace {

// Only the neato layout, built in. Demand loading would read the plugin
// configuration and load a text layout plugin as well, neither needed to
// place points. The plugin is opened when a layout is first asked for: the
// libraries it brings (gts, glib, OpenMP) would cost every start of the
// program milliseconds. Kept open for the rest of the run; null when it
// cannot be opened.
const lt_symlist_t* PluginsEmbutidos() {
  static const std::array<lt_symlist_t, 2> plugins = [] {
    void* biblioteca = dlopen(KORVA_PLUGIN_NEATO, RTLD_NOW | RTLD_LOCAL);
    void* neato = biblioteca != nullptr ? dlsym(biblioteca, "gvplugin_neato_layout_LTX_library") : nullptr;
    return std::array<lt_symlist_t, 2>{{{"gvplugin_neato_layout_LTX_library", neato}, {nullptr, nullptr}}};
  }();
  return plugins.front().address != nullptr ? plugins.data() : nullptr;
}

constexpr double PontosPorPolegada = 72;
constexpr double RazaoMinima = 0.5;
constexpr double RazaoMaxima = 2.0;
// Room each node keeps free around it when overlaps are removed, inches.
constexpr double DiametroNo = 0.5;
// Between parts of the network laid out apart, points: room for their labels.
constexpr int MargemComponentes = 60;

// Inches to the hundredth, always with a point whatever the locale. A length
// taken back out of a running total, a few units off in its last digit,
// gives the same text as the length typed.
std::string Texto(double polegadas) {
  std::array<char, 32> buffer{};
  const auto fim = std::to_chars(buffer.data(), buffer.data() + buffer.size(), polegadas,
                                 std::chars_format::fixed, 2)
                       .ptr;
  return std::string(buffer.data(), fim);
}

std::string Nome(const char* prefixo, int numero) { return prefixo + std::to_string(numero); }

// cgraph takes every name as a mutable C string, and copies it.
Agsym_t* Padrao(Agraph_t* g, int tipo, const char* atributo, const std::string& valor) {
  std::string nome = atributo;
  std::string texto = valor;
  return agattr(g, tipo, nome.data(), texto.data());
}

bool ComprimentoUtil(double comprimento) { return std::isfinite(comprimento) && comprimento > 0; }

double Mediana(const Esquema& esquema) {
  std::vector<double> comprimentos;
  for (const TrechoEsquema& t : esquema.trechos)
    if (ComprimentoUtil(t.comprimento))
      comprimentos.push_back(t.comprimento);
  if (comprimentos.empty())
    return 1;
  const auto meio = comprimentos.begin() + static_cast<std::ptrdiff_t>(comprimentos.size() / 2);
  std::nth_element(comprimentos.begin(), meio, comprimentos.end());
  return *meio;
}

// Preferred distance between a pipe's ends, in points.
double Preferido(double comprimento, double mediana) {
  const double razao = ComprimentoUtil(comprimento) ? comprimento / mediana : 1.0;
  return std::clamp(razao, RazaoMinima, RazaoMaxima) * PassoMediano;
}

// Starts of the stress majorization, tried in this order. One start can end
// in a folded picture that another avoids; all are fixed, so the choice
// among them is repeatable.
const char* const Inicios[] = {"regular", "random1", "random2", "random3"};

bool Cruzam(QPointF a, QPointF b, QPointF c, QPointF d) {
  auto lado = [](QPointF p, QPointF q, QPointF r) {
    const double v = (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    return (v > 0) - (v < 0);
  };
  return lado(a, b, c) * lado(a, b, d) < 0 && lado(c, d, a) * lado(c, d, b) < 0;
}

// How readable a layout is: first the pairs of pipes that cross, then how
// far the pipes are from their preferred lengths. Less is better.
struct Qualidade {
  int cruzamentos = 0;
  double tensao = 0;

  bool operator<(const Qualidade& outra) const {
    return cruzamentos != outra.cruzamentos ? cruzamentos < outra.cruzamentos
                                            : tensao < outra.tensao;
  }
};

Qualidade Avalia(const Esquema& esquema, const Disposicao& disposicao,
                 const std::vector<double>& preferidos) {
  Qualidade q;
  const std::vector<TrechoEsquema>& trechos = esquema.trechos;
  for (std::size_t i = 0; i < trechos.size(); ++i) {
    const TrechoEsquema& t = trechos[i];
    const QPointF a = disposicao.at(t.JUNM);
    const QPointF b = disposicao.at(t.JUNJ);
    const double relativo = std::hypot(b.x() - a.x(), b.y() - a.y()) / preferidos[i];
    q.tensao += (relativo - 1) * (relativo - 1);
    for (std::size_t j = i + 1; j < trechos.size(); ++j) {
      const TrechoEsquema& u = trechos[j];
      // Pipes that share a node meet there; that is no crossing.
      if (t.JUNM == u.JUNM || t.JUNM == u.JUNJ || t.JUNJ == u.JUNM || t.JUNJ == u.JUNJ)
        continue;
      q.cruzamentos += Cruzam(a, b, disposicao.at(u.JUNM), disposicao.at(u.JUNJ));
    }
  }
  return q;
}

// Turns the layout so that the pipes' prevailing direction, taken modulo a
// quarter turn, lies along the axes: a street grid comes out square to the
// page. Each pipe's direction counts by its drawn length.
void Alinha(const Esquema& esquema, Disposicao& disposicao) {
  double c = 0, s = 0;
  for (const TrechoEsquema& t : esquema.trechos) {
    const QPointF v = disposicao.at(t.JUNJ) - disposicao.at(t.JUNM);
    const double quadruplo = 4 * std::atan2(v.y(), v.x());
    const double comprimento = std::hypot(v.x(), v.y());
    c += comprimento * std::cos(quadruplo);
    s += comprimento * std::sin(quadruplo);
  }
  const double giro = -std::atan2(s, c) / 4;
  const double cosseno = std::cos(giro), seno = std::sin(giro);
  for (auto& [numero, p] : disposicao)
    p = QPointF(p.x() * cosseno - p.y() * seno, p.x() * seno + p.y() * cosseno);
}

struct LiberaContexto {
  void operator()(GVC_t* gvc) const { gvFreeContext(gvc); }
};
struct FechaGrafo {
  void operator()(Agraph_t* grafo) const { agclose(grafo); }
};

// Frees the layout before the graph is closed, however the caller leaves.
class Layout {
public:
  Layout(GVC_t* gvc, Agraph_t* grafo) : gvc_(gvc), grafo_(grafo) {
    if (gvLayout(gvc_, grafo_, "neato") != 0)
      throw std::runtime_error(texto::FalhaLayout.toStdString());
  }
  ~Layout() { gvFreeLayout(gvc_, grafo_); }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

private:
  GVC_t* gvc_;
  Agraph_t* grafo_;
};

} // namespace

Disposicao DispoeNos(const Esquema& esquema) {
  if (esquema.nos.empty())
    return {};

  const lt_symlist_t* plugins = PluginsEmbutidos();
  if (plugins == nullptr)
    throw std::runtime_error(texto::FalhaLayout.toStdString());
  const std::unique_ptr<GVC_t, LiberaContexto> gvc(gvContextPlugins(plugins, 0));
  std::string nomeGrafo = "rede";
  const std::unique_ptr<Agraph_t, FechaGrafo> grafo(
      agopen(nomeGrafo.data(), Agundirected, nullptr));
  if (!gvc || !grafo)
    throw std::runtime_error(texto::FalhaLayout.toStdString());
  Agraph_t* g = grafo.get();

  // Components are laid out apart and packed; overlapping nodes are pushed
  // apart without scaling the layout, so no two centres coincide and the
  // preferred lengths hold.
  Agsym_t* inicio = Padrao(g, AGRAPH, "start", Inicios[0]);
  Padrao(g, AGRAPH, "mode", "major");
  Padrao(g, AGRAPH, "overlap", "prism");
  Padrao(g, AGRAPH, "overlap_scaling", "0");
  Padrao(g, AGRAPH, "overlap_shrink", "false");
  Padrao(g, AGRAPH, "pack", std::to_string(MargemComponentes));
  Padrao(g, AGNODE, "shape", "circle");
  Padrao(g, AGNODE, "fixedsize", "true");
  Padrao(g, AGNODE, "width", Texto(DiametroNo));
  Padrao(g, AGNODE, "height", Texto(DiametroNo));
  Padrao(g, AGNODE, "label", "");

  std::map<int, Agnode_t*> nos;
  for (const NoEsquema& no : esquema.nos) {
    std::string nome = Nome("n", no.numero);
    nos[no.numero] = agnode(g, nome.data(), 1);
  }

  Agsym_t* len = Padrao(g, AGEDGE, "len", Texto(PassoMediano / PontosPorPolegada));
  const double mediana = Mediana(esquema);
  std::vector<double> preferidos;
  for (const TrechoEsquema& t : esquema.trechos) {
    // Named after the pipe, so that parallel pipes stay separate edges.
    std::string nome = Nome("t", t.numero);
    Agedge_t* e = agedge(g, nos.at(t.JUNM), nos.at(t.JUNJ), nome.data(), 1);
    preferidos.push_back(Preferido(t.comprimento, mediana));
    std::string polegadas = Texto(preferidos.back() / PontosPorPolegada);
    agxset(e, len, polegadas.data());
  }

  Disposicao melhor;
  Qualidade qualidadeMelhor;
  for (const char* valor : Inicios) {
    std::string texto = valor;
    agxset(g, inicio, texto.data());
    Disposicao disposicao;
    {
      const Layout layout(gvc.get(), g);
      for (const auto& [numero, n] : nos)
        disposicao[numero] = QPointF(ND_coord(n).x, -ND_coord(n).y);
    }
    const Qualidade qualidade = Avalia(esquema, disposicao, preferidos);
    if (melhor.empty() || qualidade < qualidadeMelhor) {
      melhor = std::move(disposicao);
      qualidadeMelhor = qualidade;
    }
  }
  Alinha(esquema, melhor);
  return melhor;
}

} // namespace korva
