// Candidate places tried in order of preference: the one asked for, then
// touching the labelled thing from every side, first where they cross no
// line, then anywhere; then rings farther and farther out. The first that
// covers no box wins.
#include "esquema/Rotulos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korva {
namespace {

constexpr double Inclinacao = 0.38; // sin 22°: a box leans to a side beyond it
constexpr int Direcoes = 16;        // around a ring
constexpr double PrimeiroAnel = 16; // beyond the touching distance
constexpr double PassoAnel = 12;
constexpr double UltimoAnel = 1e5; // only reached if nothing ever fits, which cannot be

// The directions of a full turn, the nearest to `preferida` first.
std::vector<Ponto> Volta(Ponto preferida) {
  std::vector<Ponto> direcoes;
  for (int k = 0; k < Direcoes; ++k) {
    const double angulo = 2 * std::numbers::pi * k / Direcoes;
    direcoes.push_back({std::cos(angulo), std::sin(angulo)});
  }
  std::stable_sort(direcoes.begin(), direcoes.end(), [&](Ponto a, Ponto b) {
    return Escalar(a, preferida) > Escalar(b, preferida);
  });
  direcoes.insert(direcoes.begin(), preferida);
  return direcoes;
}

class Rotulador {
public:
  Rotulador(std::vector<Caixa> ocupado, const std::vector<Segmento>& linhas)
      : ocupado_(std::move(ocupado)), linhas_(linhas) {}

  RotuloPosto Poe(const PedidoRotulo& p) {
    RotuloPosto posto{Encosta(p.ancora, p.direcao, p.largura, p.altura), std::nullopt};
    const bool pedidaLivre = Livre(posto.caixa);
    if (!(pedidaLivre && LivreDeLinhas(posto.caixa, p)) && !Junto(p, posto, true) &&
        !pedidaLivre && !Junto(p, posto, false))
      Longe(p, posto);
    ocupado_.push_back(posto.caixa);
    return posto;
  }

private:
  bool Livre(const Caixa& caixa) const {
    return std::none_of(ocupado_.begin(), ocupado_.end(),
                        [&](const Caixa& outra) { return caixa.Sobrepoe(outra); });
  }

  bool LivreDeLinhas(const Caixa& caixa, const PedidoRotulo& p) const {
    return std::none_of(linhas_.begin(), linhas_.end(), [&](const Segmento& s) {
      return s.dono != p.linha && Atravessa(caixa, s);
    });
  }

  bool Junto(const PedidoRotulo& p, RotuloPosto& posto, bool semLinhas) const {
    const std::vector<Ponto> direcoes = Volta(p.direcao);
    for (const Ponto& apoio : p.apoios)
      for (const Ponto& d : direcoes) {
        const Caixa caixa = Encosta(apoio + d * p.afastamento, d, p.largura, p.altura);
        if (Livre(caixa) && (!semLinhas || LivreDeLinhas(caixa, p))) {
          posto.caixa = caixa;
          return true;
        }
      }
    return false;
  }

  void Longe(const PedidoRotulo& p, RotuloPosto& posto) const {
    const std::vector<Ponto> direcoes = Volta(p.direcao);
    for (double raio = p.afastamento + PrimeiroAnel; raio < UltimoAnel; raio += PassoAnel)
      for (const Ponto& d : direcoes) {
        const Caixa caixa = Encosta(p.alvo + d * raio, d, p.largura, p.altura);
        if (Livre(caixa)) {
          posto = {caixa, p.alvo};
          return;
        }
      }
  }

  std::vector<Caixa> ocupado_;
  const std::vector<Segmento>& linhas_;
};

} // namespace

Caixa Encosta(Ponto ancora, Ponto direcao, double largura, double altura) {
  auto inicio = [](double ancora, double direcao, double extensao) {
    if (direcao > Inclinacao)
      return ancora;
    if (direcao < -Inclinacao)
      return ancora - extensao;
    return ancora - extensao / 2;
  };
  return {inicio(ancora.x, direcao.x, largura), inicio(ancora.y, direcao.y, altura), largura,
          altura};
}

Ponto MaisProximo(const Caixa& caixa, Ponto p) {
  return {std::clamp(p.x, caixa.x, caixa.x + caixa.largura),
          std::clamp(p.y, caixa.y, caixa.y + caixa.altura)};
}

// Liang-Barsky: the part of the segment within the box's x and y ranges.
bool Atravessa(const Caixa& caixa, const Segmento& segmento) {
  const Ponto a = segmento.de;
  const Ponto d = segmento.para - segmento.de;
  double t0 = 0, t1 = 1;
  // Keeps the t where p·t < q; false when none is left.
  auto corta = [&](double p, double q) {
    if (p == 0)
      return q > 0;
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 < t1;
  };
  return corta(-d.x, a.x - caixa.x) && corta(d.x, caixa.x + caixa.largura - a.x) &&
         corta(-d.y, a.y - caixa.y) && corta(d.y, caixa.y + caixa.altura - a.y);
}

std::vector<RotuloPosto> PoeRotulos(const std::vector<PedidoRotulo>& pedidos,
                                    std::vector<Caixa> ocupado,
                                    const std::vector<Segmento>& linhas) {
  Rotulador rotulador(std::move(ocupado), linhas);
  std::vector<RotuloPosto> postos;
  for (const PedidoRotulo& pedido : pedidos)
    postos.push_back(rotulador.Poe(pedido));
  return postos;
}

} // namespace korva
