// The two networks of the golden report files, typed into a project as a
// user types them into the main window, commas included; tests/data holds
// their reports.
#pragma once

#include "model/Projeto.h"
#include "tests/Redes.h"

namespace korva::teste {

namespace redes {

// One loop over three nodes under Hazen-Williams; supply at node 1, 20 L/s
// taken at node 2 and 2 L/s at node 3. The wide pipe 3 turns pipe 2's flow
// around, so a balanced flow is negative.
//   1 -1- 2
//    3   2
//      3
inline const RedeDigitada TrianguloHazenWilliams{
    "20", "0.0001", "0.001", "1", "25",
    {{"1", "2", "100", "0.15", "22", "130", "0.1"},
     {"2", "3", "150", "0.10", "2", "130", "0.1"},
     {"1", "3", "200", "0.25", "0", "130", "0.1"}},
    {"100", "97,5", "95"},
    {{"1", "2", "-3"}}};

// One loop of four pipes and a branch under the universal formula, pressure
// fixed at node 2; no C (the law does not use it), decimal commas typed in
// the diameter, the flow, the tolerance and an elevation.
//   1 -1- 2
//   4     2
//   4 -3- 3 -5- 5
inline const RedeDigitada QuadradoUniversal{
    "30", "0,00001", "0.001", "2", "28.5",
    {{"1", "2", "300", "0.2", "25", "", "0.1"},
     {"2", "3", "250.7", "0,15", "12,5", "", "0.05"},
     {"4", "3", "280", "0.15", "7.5", "", "0.1"},
     {"1", "4", "260", "0.2", "17.5", "", "0.1"},
     {"3", "5", "120", "0.1", "10", "", "0.2"}},
    {"100", "98.25", "96", "99", "90,5"},
    {{"1", "2", "-3", "-4"}}};

} // namespace redes

inline void DigitaTrianguloHazenWilliams(Projeto& p) { Digita(p, redes::TrianguloHazenWilliams); }
inline void DigitaQuadradoUniversal(Projeto& p) { Digita(p, redes::QuadradoUniversal); }

} // namespace korva::teste
