// The labels' places: chosen among fixed obstacles, and as drawn, where no
// label box covers another, a node or a flow arrow, every box lies inside the
// picture, and a box away from what it labels has a leader line to it; on the
// two loops, a 12-pipe grid and a 100-pipe grid.
#include "calc/Calculo.h"
#include "calc/Solucao.h"
#include "esquema/DesenhoSvg.h"
#include "esquema/MontaEsquema.h"
#include "esquema/Rotulos.h"
#include "files/ArquivoProjeto.h"
#include "tests/calc/RedesExemplo.h"
#include "tests/esquema/LeituraSvg.h"
#include "tests/esquema/RedeLida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace korva {
namespace {

using teste::ElementoSvg;
using teste::GrupoSvg;
using teste::LeituraSvg;
using teste::Numero;

// Coordinates are written to a tenth: boxes that only touch may seem to
// overlap by that much.
constexpr double Arredondamento = 0.11;

Caixa CaixaDe(const ElementoSvg& e) {
  if (e.nome == "circle") {
    const double r = Numero(e.Atributo("r"));
    return {Numero(e.Atributo("cx")) - r, Numero(e.Atributo("cy")) - r, 2 * r, 2 * r};
  }
  if (e.nome == "rect")
    return {Numero(e.Atributo("x")), Numero(e.Atributo("y")), Numero(e.Atributo("width")),
            Numero(e.Atributo("height"))};
  std::vector<Ponto> pontos; // a polygon or a path of straight pieces
  const std::string d = e.nome == "path" ? e.Atributo("d") : e.Atributo("points");
  for (const std::string& par : teste::Divide(d, ' ')) {
    const std::string xy = par.find_first_of("ML") == 0 ? par.substr(1) : par;
    const teste::Textos partes = teste::Divide(xy, ',');
    if (partes.size() == 2)
      pontos.push_back({Numero(partes[0]), Numero(partes[1])});
  }
  Caixa caixa{pontos.at(0).x, pontos.at(0).y, 0, 0};
  for (const Ponto& p : pontos) {
    const double direita = std::max(caixa.x + caixa.largura, p.x);
    const double baixo = std::max(caixa.y + caixa.altura, p.y);
    caixa.x = std::min(caixa.x, p.x);
    caixa.y = std::min(caixa.y, p.y);
    caixa.largura = direita - caixa.x;
    caixa.altura = baixo - caixa.y;
  }
  return caixa;
}

Caixa Encolhida(Caixa c) {
  return {c.x + Arredondamento, c.y + Arredondamento, c.largura - 2 * Arredondamento,
          c.altura - 2 * Arredondamento};
}

double Distancia(const Caixa& caixa, Ponto p) {
  const Ponto q = MaisProximo(caixa, p);
  return std::hypot(q.x - p.x, q.y - p.y);
}

double DistanciaSegmento(const Caixa& caixa, Ponto a, Ponto b) {
  double menor = std::min(Distancia(caixa, a), Distancia(caixa, b));
  for (int k = 1; k < 100; ++k)
    menor = std::min(menor, Distancia(caixa, a + (b - a) * (k / 100.0)));
  return menor;
}

struct Rotulo {
  std::string dono; // "trecho 3", "nó 5"
  Caixa caixa;
};

// The point of a path's piece "Mx,y" or "Lx,y".
Ponto PontoDe(const std::string& peca) {
  const teste::Textos xy = teste::Divide(peca.substr(1), ',');
  return {Numero(xy.at(0)), Numero(xy.at(1))};
}

Caixa Simbolo(const GrupoSvg& no) {
  return CaixaDe(no.Todos(no.g.Classes().contains("fixo") ? "rect" : "circle", "simbolo").at(0));
}

// The picture of `nome` read back, with its labels and what they must not cover.
class Conferencia {
public:
  Conferencia(const std::string& svg, std::string nome)
      : leitura_(teste::LeSvg(svg)), nome_(std::move(nome)) {}

  void Confere() {
    ASSERT_TRUE(leitura_.erro.empty()) << nome_ << ": " << leitura_.erro;
    const ElementoSvg& raiz = leitura_.elementos.back();
    ASSERT_EQ("svg", raiz.nome);
    figura_ = {0, 0, Numero(raiz.Atributo("width")), Numero(raiz.Atributo("height"))};
    for (const auto& [numero, grupo] : leitura_.nos)
      ocupado_.push_back({"nó " + std::to_string(numero), Simbolo(grupo)});
    for (const auto& [numero, grupo] : leitura_.trechos) {
      for (const ElementoSvg& seta : grupo.Todos("polygon", "seta"))
        ocupado_.push_back({"a seta do trecho " + std::to_string(numero), CaixaDe(seta)});
      const teste::Textos d = teste::Divide(grupo.Todos("path", "linha").at(0).Atributo("d"), ' ');
      Examina(grupo, "trecho " + std::to_string(numero), [&](const Caixa& caixa) {
        return DistanciaSegmento(caixa, PontoDe(d.at(0)), PontoDe(d.back()));
      });
    }
    for (const auto& [numero, grupo] : leitura_.nos)
      if (!grupo.Todos("rect", "fundo-rotulo").empty()) {
        const Caixa simbolo = Simbolo(grupo);
        Examina(grupo, "nó " + std::to_string(numero), [&](const Caixa& caixa) {
          return Distancia(caixa, {simbolo.x + simbolo.largura / 2, simbolo.y + simbolo.altura / 2});
        });
      }
    Sobreposicoes();
  }

private:
  // One label: inside the picture, and beside its line or node or else tied
  // to it by a leader line that ends on the box.
  template <class DistanciaAoDono>
  void Examina(const GrupoSvg& grupo, const std::string& dono, DistanciaAoDono distancia) {
    const auto caixas = grupo.Todos("rect", "fundo-rotulo");
    ASSERT_EQ(1u, caixas.size()) << nome_ << ", " << dono;
    const Caixa caixa = CaixaDe(caixas[0]);
    rotulos_.push_back({dono, caixa});
    EXPECT_GE(caixa.x, figura_.x) << nome_ << ", " << dono;
    EXPECT_GE(caixa.y, figura_.y) << nome_ << ", " << dono;
    EXPECT_LE(caixa.x + caixa.largura, figura_.largura) << nome_ << ", " << dono;
    EXPECT_LE(caixa.y + caixa.altura, figura_.altura) << nome_ << ", " << dono;
    const auto guias = grupo.Todos("path", "guia");
    if (guias.empty()) {
      EXPECT_LE(distancia(caixa), 20.0) << nome_ << ", " << dono << ": away without a leader line";
      return;
    }
    ASSERT_EQ(1u, guias.size());
    const teste::Textos pecas = teste::Divide(guias[0].Atributo("d"), ' ');
    EXPECT_LE(Distancia(caixa, PontoDe(pecas.at(1))), Arredondamento)
        << nome_ << ", " << dono << ": the leader line ends on the box";
  }

  void Sobreposicoes() const {
    for (std::size_t i = 0; i < rotulos_.size(); ++i) {
      const Caixa a = Encolhida(rotulos_[i].caixa);
      for (std::size_t j = i + 1; j < rotulos_.size(); ++j)
        EXPECT_FALSE(a.Sobrepoe(rotulos_[j].caixa))
            << nome_ << ": the labels of " << rotulos_[i].dono << " and " << rotulos_[j].dono;
      for (const Rotulo& o : ocupado_)
        EXPECT_FALSE(a.Sobrepoe(o.caixa))
            << nome_ << ": the label of " << rotulos_[i].dono << " covers " << o.dono;
    }
  }

  const LeituraSvg leitura_;
  const std::string nome_;
  Caixa figura_;
  std::vector<Rotulo> rotulos_;
  std::vector<Rotulo> ocupado_; // nodes and arrows
};

void ConfereRotulos(const std::string& svg, const std::string& nome) {
  Conferencia(svg, nome).Confere();
}

TEST(Rotulos, SegmentoQueAtravessaACaixa) {
  const Caixa caixa{10, 10, 20, 10};
  struct Caso {
    Segmento segmento;
    bool atravessa;
  };
  const Caso casos[] = {
      {{{0, 15}, {40, 15}}, true},  // straight through
      {{{15, 12}, {16, 13}}, true}, // wholly inside
      {{{0, 0}, {40, 30}}, true},   // across a corner's inside
      {{{0, 10}, {40, 10}}, false}, // along an edge
      {{{0, 0}, {10, 10}}, false},  // to a corner
      {{{0, 25}, {40, 25}}, false}, // beside it
      {{{35, 0}, {35, 0}}, false},  // a point outside
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(caso.atravessa, Atravessa(caixa, caso.segmento))
        << caso.segmento.de.x << ',' << caso.segmento.de.y << " - " << caso.segmento.para.x
        << ',' << caso.segmento.para.y;
}

// A 20 × 10 label for the point (100, 100), best to its right.
PedidoRotulo Pedido() {
  PedidoRotulo pedido;
  pedido.largura = 20;
  pedido.altura = 10;
  pedido.afastamento = 5;
  pedido.ancora = {105, 100};
  pedido.direcao = {1, 0};
  pedido.apoios = {{100, 100}};
  pedido.alvo = {100, 100};
  return pedido;
}

TEST(Rotulos, OPedidoOutroLadoOuLongeComGuia) {
  // Free: where asked, centred across its direction.
  std::vector<RotuloPosto> postos = PoeRotulos({Pedido()}, {}, {});
  ASSERT_EQ(1u, postos.size());
  EXPECT_EQ((Caixa{105, 95, 20, 10}), postos[0].caixa);
  EXPECT_FALSE(postos[0].guia);

  // The right taken: another side of the point, still beside it.
  const Caixa direita{103, 80, 40, 40};
  postos = PoeRotulos({Pedido()}, {direita}, {});
  EXPECT_FALSE(postos[0].caixa.Sobrepoe(direita));
  EXPECT_LE(Distancia(postos[0].caixa, {100, 100}), 5.01);
  EXPECT_FALSE(postos[0].guia);

  // Everything near taken but the point itself: out beyond it, with a
  // leader line from the point.
  const Caixa cerco{60, 60, 80, 80};
  postos = PoeRotulos({Pedido()}, {{60, 60, 38, 80}, {102, 60, 38, 80}, {98, 60, 4, 38},
                                   {98, 102, 4, 38}},
                      {});
  ASSERT_TRUE(postos[0].guia);
  EXPECT_EQ(100, postos[0].guia->x);
  EXPECT_EQ(100, postos[0].guia->y);
  EXPECT_FALSE(postos[0].caixa.Sobrepoe(cerco));

  // A line through the place asked for: beside the point clear of it, but
  // on its own line, or on lines all round, where asked.
  const Segmento vertical{{115, 0}, {115, 200}, 7};
  postos = PoeRotulos({Pedido()}, {}, {vertical});
  EXPECT_FALSE(Atravessa(postos[0].caixa, vertical));
  EXPECT_LE(Distancia(postos[0].caixa, {100, 100}), 5.01);
  PedidoRotulo naPropria = Pedido();
  naPropria.linha = 7;
  EXPECT_EQ((Caixa{105, 95, 20, 10}), PoeRotulos({naPropria}, {}, {vertical})[0].caixa);
  const std::vector<Segmento> grade = {{{0, 93}, {200, 93}, 1},
                                       {{0, 107}, {200, 107}, 2},
                                       {{93, 0}, {93, 200}, 3},
                                       {{107, 0}, {107, 200}, 4}};
  postos = PoeRotulos({Pedido()}, {}, grade);
  EXPECT_EQ((Caixa{105, 95, 20, 10}), postos[0].caixa);
  EXPECT_FALSE(postos[0].guia);

  // Asked for the same place, the second goes elsewhere beside the point.
  postos = PoeRotulos({Pedido(), Pedido()}, {}, {});
  ASSERT_EQ(2u, postos.size());
  EXPECT_EQ((Caixa{105, 95, 20, 10}), postos[0].caixa);
  EXPECT_FALSE(postos[1].caixa.Sobrepoe(postos[0].caixa));
  EXPECT_LE(Distancia(postos[1].caixa, {100, 100}), 5.01);
  EXPECT_FALSE(postos[1].guia);
}

// Nodes 1..9 in three rows of three, 12 pipes, four loops, fed at node 1.
Rede Grade12() {
  Rede rede;
  teste::PoeTrechos(rede, {{1, 2, 300, 0.20, 50, 130, 0.1},
                           {2, 3, 250, 0.15, 20, 130, 0.1},
                           {4, 5, 280, 0.15, 20, 130, 0.1},
                           {5, 6, 260, 0.10, 10, 130, 0.1},
                           {7, 8, 240, 0.10, 10, 130, 0.1},
                           {8, 9, 300, 0.10, 10, 130, 0.1},
                           {1, 4, 200, 0.20, 50, 130, 0.1},
                           {2, 5, 220, 0.15, 20, 130, 0.1},
                           {3, 6, 210, 0.10, 10, 130, 0.1},
                           {4, 7, 230, 0.15, 20, 130, 0.1},
                           {5, 8, 190, 0.15, 20, 130, 0.1},
                           {6, 9, 250, 0.10, 10, 130, 0.1}});
  teste::PoeAneis(rede, {{1, 8, -3, -7}, {2, 9, -4, -8}, {3, 11, -5, -10}, {4, 12, -6, -11}});
  teste::PoeCotas(rede, {100, 99, 98, 99, 97, 96, 98, 96, 95});
  rede.dados.IH = 100;
  rede.dados.T = 0.0;
  rede.dados.TPC = 1e-4;
  rede.dados.NN = 1;
  rede.dados.PC = 30;
  return rede;
}

std::string Calculada(Rede rede) {
  rede = teste::Lida(std::move(rede));
  ResolveRede(rede, Lei::HazenWilliams);
  return EsquemaSvg(MontaEsquema(rede, true, ","));
}

TEST(Rotulos, NenhumRotuloCobreOutroNemUmNoNemUmaSeta) {
  ConfereRotulos(Calculada(teste::DuasMalhas()), "duas malhas");
  ConfereRotulos(EsquemaSvg(MontaEsquema(teste::DuasMalhas(), false, ",")),
                 "duas malhas antes do cálculo");
  ConfereRotulos(Calculada(Grade12()), "12 trechos");

  Projeto projeto;
  Rede rede;
  ASSERT_EQ(std::nullopt, LeArquivoProjeto(KORVA_MALHA100, projeto, rede));
  Calcula(projeto, rede, Lei::HazenWilliams);
  ConfereRotulos(EsquemaSvg(MontaEsquema(rede, true, ",")), "malha de 100 trechos");
}

} // namespace
} // namespace korva
