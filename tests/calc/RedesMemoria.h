// Networks for the calculation record's tests, typed into a project as a user
// types them; the two-loop network is tests/files/Projetos.h's.
#pragma once

#include "model/Projeto.h"
#include "tests/files/Projetos.h"

namespace korva::teste {

// A reservoir (node 1) feeds node A through a 300 m, 0.40 m main of 120 L/s
// into the square loop A-B-C-D (nodes 2 to 5), C = 100. Pipes 4 (D -> C) and
// 5 (A -> D) run against the loop's sense, so its initial flows along
// A -> B -> C -> D -> A are 40, 20, −30 and −60 L/s. T = 0.1 L/s stops it
// after the second correction.
inline void DigitaQuadradoPublicado(Projeto& p) {
  p.IH = "20";
  p.T = "0.0001";
  p.TPC = "0";
  p.NN = "1";
  p.PC = "30";
  p.defineLLOPS("1");
  p.defineNRT(1, "4");
  PoeEntradas(p, 1, {"2", "3", "-4", "-5"});
  p.NRS = "5";
  PoeLinha(p, 1, {"1", "2", "300", "0.40", "120", "100", "0.1"});
  PoeLinha(p, 2, {"2", "3", "2000", "0.25", "40", "100", "0.1"});
  PoeLinha(p, 3, {"3", "4", "1000", "0.20", "20", "100", "0.1"});
  PoeLinha(p, 4, {"5", "4", "2000", "0.25", "30", "100", "0.1"});
  PoeLinha(p, 5, {"2", "5", "1000", "0.30", "60", "100", "0.1"});
  p.NSS = "5";
  PoeCotas(p, {"120", "100", "100", "100", "100"});
}

// Two triangles that share node 3 and no pipe; the second carries no flow,
// so under Hazen-Williams its correction is 0/0 and the first iteration
// fails at loop 2.
inline void DigitaOitoSemVazao(Projeto& p) {
  p.IH = "10";
  p.T = "0.0001";
  p.TPC = "0.001";
  p.NN = "1";
  p.PC = "25";
  p.defineLLOPS("2");
  p.defineNRT(1, "3");
  p.defineNRT(2, "3");
  PoeEntradas(p, 1, {"1", "2", "-3"});
  PoeEntradas(p, 2, {"4", "5", "-6"});
  p.NRS = "6";
  PoeLinha(p, 1, {"1", "2", "100", "0.15", "22", "130", "0.1"});
  PoeLinha(p, 2, {"2", "3", "150", "0.10", "2", "130", "0.1"});
  PoeLinha(p, 3, {"1", "3", "200", "0.25", "0", "130", "0.1"});
  PoeLinha(p, 4, {"3", "4", "100", "0.10", "0", "130", "0.1"});
  PoeLinha(p, 5, {"4", "5", "100", "0.10", "0", "130", "0.1"});
  PoeLinha(p, 6, {"3", "5", "100", "0.10", "0", "130", "0.1"});
  p.NSS = "5";
  PoeCotas(p, {"100", "97", "95", "94", "93"});
}

} // namespace korva::teste
