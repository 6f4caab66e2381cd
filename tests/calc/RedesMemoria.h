// Networks for the calculation record's tests, typed into a project as a user
// types them; the two-loop network is tests/files/Projetos.h's.
#pragma once

#include "model/Projeto.h"
#include "tests/Redes.h"
#include "tests/files/Projetos.h"

namespace korva::teste {

namespace redes {

// A reservoir (node 1) feeds node A through a 300 m, 0.40 m main of 120 L/s
// into the square loop A-B-C-D (nodes 2 to 5), C = 100. Pipes 4 (D -> C) and
// 5 (A -> D) run against the loop's sense, so its initial flows along
// A -> B -> C -> D -> A are 40, 20, −30 and −60 L/s. T = 0.1 L/s stops it
// after the second correction.
inline const RedeDigitada QuadradoPublicado{
    "20", "0.0001", "0", "1", "30",
    {{"1", "2", "300", "0.40", "120", "100", "0.1"},
     {"2", "3", "2000", "0.25", "40", "100", "0.1"},
     {"3", "4", "1000", "0.20", "20", "100", "0.1"},
     {"5", "4", "2000", "0.25", "30", "100", "0.1"},
     {"2", "5", "1000", "0.30", "60", "100", "0.1"}},
    {"120", "100", "100", "100", "100"},
    {{"2", "3", "-4", "-5"}}};

// Two triangles that share node 3 and no pipe; the second carries no flow,
// so under Hazen-Williams its correction is 0/0 and the first iteration
// fails at loop 2.
inline const RedeDigitada OitoSemVazao{
    "10", "0.0001", "0.001", "1", "25",
    {{"1", "2", "100", "0.15", "22", "130", "0.1"},
     {"2", "3", "150", "0.10", "2", "130", "0.1"},
     {"1", "3", "200", "0.25", "0", "130", "0.1"},
     {"3", "4", "100", "0.10", "0", "130", "0.1"},
     {"4", "5", "100", "0.10", "0", "130", "0.1"},
     {"3", "5", "100", "0.10", "0", "130", "0.1"}},
    {"100", "97", "95", "94", "93"},
    {{"1", "2", "-3"}, {"4", "5", "-6"}}};

} // namespace redes

inline void DigitaQuadradoPublicado(Projeto& p) { Digita(p, redes::QuadradoPublicado); }
inline void DigitaOitoSemVazao(Projeto& p) { Digita(p, redes::OitoSemVazao); }

} // namespace korva::teste
