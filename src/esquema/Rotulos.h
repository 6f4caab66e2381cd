// Where the labels of a picture go: each box beside what it labels where it
// covers no other box and nothing marked as taken, and if it can no line
// either; else farther out with a leader line back to it.
#pragma once

#include "esquema/Disposicao.h"

#include <optional>
#include <vector>

namespace korva {

// A box of the picture's plane, its corner top-left.
struct Caixa {
  double x = 0;
  double y = 0;
  double largura = 0;
  double altura = 0;

  friend bool operator==(const Caixa&, const Caixa&) = default;

  // Whether the two share more than an edge.
  bool Sobrepoe(const Caixa& outra) const {
    return x < outra.x + outra.largura && outra.x < x + largura && y < outra.y + outra.altura &&
           outra.y < y + altura;
  }
};

// A box of `largura` × `altura` that touches `ancora` from the side
// `direcao` (a unit vector) points to, centred on it across a direction
// that leans less than about 22° either way.
Caixa Encosta(Ponto ancora, Ponto direcao, double largura, double altura);

// The point of `caixa` nearest to `p`.
Ponto MaisProximo(const Caixa& caixa, Ponto p);

// A straight piece of a drawn line, and the pipe it belongs to.
struct Segmento {
  Ponto de, para;
  int dono = -1;
};

// Whether the segment passes through the inside of `caixa`.
bool Atravessa(const Caixa& caixa, const Segmento& segmento);

struct PedidoRotulo {
  double largura = 0;
  double altura = 0;
  // Where the box would best go: touching `ancora` from the side `direcao`.
  Ponto ancora;
  Ponto direcao;
  // Points along what is labelled the box may touch instead, from any side,
  // `afastamento` away; the first counts most.
  std::vector<Ponto> apoios;
  double afastamento = 0;
  // What is labelled, where a leader line starts when the box is moved away.
  Ponto alvo;
  int linha = -1; // the dono of the segments the box may lie on: its own line
};

struct RotuloPosto {
  Caixa caixa;
  std::optional<Ponto> guia; // the leader line's start, at the labelled thing
};

// Places the labels in order, each clear of `ocupado` and of those placed
// before it, beside what it labels clear of `linhas` too where it can. Always
// finds a place: far enough out, everything is free.
std::vector<RotuloPosto> PoeRotulos(const std::vector<PedidoRotulo>& pedidos,
                                    std::vector<Caixa> ocupado,
                                    const std::vector<Segmento>& linhas);

} // namespace korva
