// The two networks of the golden report files, typed into a project as a
// user types them into the main window, commas included; tests/data holds
// their reports.
#pragma once

#include "model/Projeto.h"
#include "tests/files/Projetos.h"

namespace korva::teste {

// One loop over three nodes under Hazen-Williams; supply at node 1, 20 L/s
// taken at node 2 and 2 L/s at node 3. The wide pipe 3 turns pipe 2's flow
// around, so a balanced flow is negative.
//   1 -1- 2
//    3   2
//      3
inline void DigitaTrianguloHazenWilliams(Projeto& p) {
  p.IH = "20";
  p.T = "0.0001";
  p.TPC = "0.001";
  p.NN = "1";
  p.PC = "25";
  p.defineLLOPS("1");
  p.defineNRT(1, "3");
  PoeEntradas(p, 1, {"1", "2", "-3"});
  p.NRS = "3";
  PoeLinha(p, 1, {"1", "2", "100", "0.15", "22", "130", "0.1"});
  PoeLinha(p, 2, {"2", "3", "150", "0.10", "2", "130", "0.1"});
  PoeLinha(p, 3, {"1", "3", "200", "0.25", "0", "130", "0.1"});
  p.NSS = "3";
  PoeCotas(p, {"100", "97,5", "95"});
}

// One loop of four pipes and a branch under the universal formula, pressure
// fixed at node 2; no C (the law does not use it), decimal commas typed in
// the diameter, the flow, the tolerance and an elevation.
//   1 -1- 2
//   4     2
//   4 -3- 3 -5- 5
inline void DigitaQuadradoUniversal(Projeto& p) {
  p.IH = "30";
  p.T = "0,00001";
  p.TPC = "0.001";
  p.NN = "2";
  p.PC = "28.5";
  p.defineLLOPS("1");
  p.defineNRT(1, "4");
  PoeEntradas(p, 1, {"1", "2", "-3", "-4"});
  p.NRS = "5";
  PoeLinha(p, 1, {"1", "2", "300", "0.2", "25", "", "0.1"});
  PoeLinha(p, 2, {"2", "3", "250.7", "0,15", "12,5", "", "0.05"});
  PoeLinha(p, 3, {"4", "3", "280", "0.15", "7.5", "", "0.1"});
  PoeLinha(p, 4, {"1", "4", "260", "0.2", "17.5", "", "0.1"});
  PoeLinha(p, 5, {"3", "5", "120", "0.1", "10", "", "0.2"});
  p.NSS = "5";
  PoeCotas(p, {"100", "98.25", "96", "99", "90,5"});
}

} // namespace korva::teste
