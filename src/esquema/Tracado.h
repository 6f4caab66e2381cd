// Where each part of a picture goes, in picture coordinates: the node
// centres, each pipe's line, and the side each label takes.
#pragma once

#include "esquema/Disposicao.h"
#include "esquema/Esquema.h"

#include <map>
#include <vector>

namespace korva {

inline constexpr double RaioNo = 10;
inline constexpr double LadoFixo = 22; // the square of the node of fixed pressure
inline constexpr double RaioLaco = 14; // a pipe from a node to itself

struct Traco {
  enum class Forma { Reta, Curva, Laco };
  Forma forma = Forma::Reta;
  Ponto de, para;   // the ends, JUNM and JUNJ
  Ponto controle; // Curva: the quadratic control point
  Ponto meio;     // the middle of the drawn line
  Ponto tangente; // unit, along JUNM -> JUNJ at the middle
  Ponto lado;     // unit, from the middle towards the pipe's label
};

struct Tamanho {
  double largura = 0;
  double altura = 0;
};

struct Tracado {
  std::map<int, Ponto> nos;         // node number -> centre
  std::vector<Traco> trechos;         // as esquema.trechos
  std::map<int, Ponto> ladoPressao; // node number -> unit towards its pressure label
  Tamanho extensao;                   // from the top-left to the bottom-right centre
};

// A unit vector turned a quarter, clockwise on screen.
inline Ponto Normal(Ponto u) { return {-u.y, u.x}; }

// Lines are straight; several pipes between the same two nodes bow apart;
// a pipe from a node to itself is a small loop in the node's widest free
// angle. A pipe's label goes to the side of its line with more room, a
// node's pressure label into its widest free angle. The node centres span
// from `canto` to `canto` + extensao.
Tracado Traca(const Esquema& esquema, const Disposicao& disposicao, Ponto canto);

} // namespace korva
