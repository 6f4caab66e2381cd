// Geometry only: which way each line runs and where the labels have room,
// chosen pipe after pipe away from what is already there.
#include "esquema/Tracado.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace korva {
namespace {

constexpr double Afastamento = 44;     // between parallel pipes at their middle: room for a label
constexpr double DistanciaRotulo = 20; // from a line or node to the middle of its label
// Room enough for a label: beyond it, more room does not make a side better.
constexpr double FolgaBastante = 45;
// What facing out of the network is worth, as room.
constexpr double ValorParaFora = 8;

Ponto Unitario(Ponto v) {
  const double norma = std::hypot(v.x, v.y);
  return norma > 0 ? v / norma : Ponto{1, 0};
}

double Distancia(Ponto a, Ponto b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanciaSegmento(Ponto p, Ponto a, Ponto b) {
  const Ponto ab = b - a;
  const double comprimento2 = Escalar(ab, ab);
  const double t =
      comprimento2 > 0 ? std::clamp(Escalar(p - a, ab) / comprimento2, 0.0, 1.0) : 0.0;
  return Distancia(p, a + ab * t);
}

double Angulo(Ponto v) { return std::atan2(v.y, v.x); }

// The middle of the widest free angle between `angulos`. Up and to the right
// when nothing is in the way.
Ponto MaiorVao(std::vector<double> angulos) {
  if (angulos.empty())
    return Unitario({1, -1});
  std::sort(angulos.begin(), angulos.end());
  double inicio = angulos.back();
  double vao = angulos.front() + 2 * std::numbers::pi - angulos.back();
  for (std::size_t k = 1; k < angulos.size(); ++k)
    if (angulos[k] - angulos[k - 1] > vao) {
      inicio = angulos[k - 1];
      vao = angulos[k] - angulos[k - 1];
    }
  const double meio = inicio + vao / 2;
  return {std::cos(meio), std::sin(meio)};
}

class Tracador {
public:
  Tracador(const Esquema& esquema, const Disposicao& disposicao, Ponto canto)
      : esquema_(esquema) {
    Posiciona(disposicao, canto);
    t_.trechos.resize(esquema.trechos.size());
    TracaEntreNos();
    TracaLacos();
    for (const NoEsquema& no : esquema_.nos)
      t_.ladoPressao[no.numero] = MaiorVao(angulos_[no.numero]);
    EscolheLados();
  }

  Tracado Resultado() && { return std::move(t_); }

private:
  void Posiciona(const Disposicao& disposicao, Ponto canto) {
    if (esquema_.nos.empty()) {
      // Nothing to place: the legend stands one point higher than under a
      // single node, as an empty picture has always been drawn.
      t_.extensao = {-1, -1};
      return;
    }
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const NoEsquema& no : esquema_.nos) {
      const Ponto p = disposicao.at(no.numero);
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
    for (const NoEsquema& no : esquema_.nos)
      t_.nos[no.numero] = disposicao.at(no.numero) - Ponto{minX, minY} + canto;
    t_.extensao = {maxX - minX, maxY - minY};
  }

  void TracaEntreNos() {
    std::map<std::pair<int, int>, std::vector<std::size_t>> paralelos;
    for (std::size_t i = 0; i < esquema_.trechos.size(); ++i) {
      const TrechoEsquema& t = esquema_.trechos[i];
      if (t.JUNM != t.JUNJ)
        paralelos[std::minmax(t.JUNM, t.JUNJ)].push_back(i);
    }
    for (const auto& [par, indices] : paralelos) {
      const Ponto a = t_.nos.at(par.first);
      const Ponto b = t_.nos.at(par.second);
      const Ponto normal = Normal(Unitario(b - a));
      const Ponto centro = (a + b) / 2;
      const double n = static_cast<double>(indices.size());
      for (std::size_t k = 0; k < indices.size(); ++k) {
        const double desvio = (static_cast<double>(k) - (n - 1) / 2) * Afastamento;
        const TrechoEsquema& t = esquema_.trechos[indices[k]];
        Traco& traco = t_.trechos[indices[k]];
        traco.de = t_.nos.at(t.JUNM);
        traco.para = t_.nos.at(t.JUNJ);
        traco.forma = desvio == 0 ? Traco::Forma::Reta : Traco::Forma::Curva;
        traco.controle = centro + normal * (2 * desvio); // the curve passes through its middle
        traco.meio = centro + normal * desvio;
        traco.tangente = Unitario(traco.para - traco.de);
        traco.lado = desvio < 0 ? -normal : normal;
        angulos_[par.first].push_back(Angulo(traco.meio - a));
        angulos_[par.second].push_back(Angulo(traco.meio - b));
      }
    }
  }

  void TracaLacos() {
    for (std::size_t i = 0; i < esquema_.trechos.size(); ++i) {
      const TrechoEsquema& t = esquema_.trechos[i];
      if (t.JUNM != t.JUNJ)
        continue;
      const Ponto no = t_.nos.at(t.JUNM);
      const Ponto fora = MaiorVao(angulos_[t.JUNM]);
      Traco& traco = t_.trechos[i];
      traco.forma = Traco::Forma::Laco;
      traco.de = traco.para = no;
      traco.meio = no + fora * (2 * RaioLaco);
      traco.tangente = Normal(fora); // the loop runs clockwise on screen
      traco.lado = fora;
      angulos_[t.JUNM].push_back(Angulo(fora));
    }
  }

  // How free a label's place is: its distance to the nearest line other than
  // its own, node, or label placed before it, up to what is enough.
  double Folga(Ponto centro, std::size_t proprio, const std::vector<Ponto>& rotulos) const {
    double folga = FolgaBastante;
    for (std::size_t j = 0; j < t_.trechos.size(); ++j) {
      if (j == proprio)
        continue;
      // A bowed line, as its two halves.
      const Traco& outro = t_.trechos[j];
      folga = std::min({folga, DistanciaSegmento(centro, outro.de, outro.meio),
                        DistanciaSegmento(centro, outro.meio, outro.para)});
    }
    for (const auto& [numero, p] : t_.nos)
      folga = std::min(folga, Distancia(centro, p) - RaioNo);
    for (const Ponto& r : rotulos)
      folga = std::min(folga, Distancia(centro, r));
    return folga;
  }

  // Bowed and looped pipes keep the outer side; a straight one takes
  // whichever side has more room, the side facing away from the middle of
  // the network (out of its loops) counting a little more.
  void EscolheLados() {
    std::vector<Ponto> rotulos;
    Ponto centro;
    for (const auto& [numero, p] : t_.nos) {
      centro += p / static_cast<double>(t_.nos.size());
      rotulos.push_back(p + t_.ladoPressao.at(numero) * DistanciaRotulo);
    }
    for (std::size_t i = 0; i < t_.trechos.size(); ++i) {
      Traco& traco = t_.trechos[i];
      if (traco.forma == Traco::Forma::Reta) {
        const Ponto um = traco.meio + traco.lado * DistanciaRotulo;
        const Ponto outro = traco.meio - traco.lado * DistanciaRotulo;
        const double fora = Escalar(traco.lado, traco.meio - centro) >= 0 ? 1 : -1;
        if (Folga(outro, i, rotulos) - fora * ValorParaFora >
            Folga(um, i, rotulos) + fora * ValorParaFora)
          traco.lado = -traco.lado;
      }
      rotulos.push_back(traco.meio + traco.lado * DistanciaRotulo);
    }
  }

  const Esquema& esquema_;
  Tracado t_;
  std::map<int, std::vector<double>> angulos_; // node -> directions of the lines leaving it
};

} // namespace

Tracado Traca(const Esquema& esquema, const Disposicao& disposicao, Ponto canto) {
  return Tracador(esquema, disposicao, canto).Resultado();
}

} // namespace korva
