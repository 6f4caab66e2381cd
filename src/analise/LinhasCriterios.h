// The design criteria and the findings of a calculated network against them
// as the lines the user reads.
#pragma once

#include "model/Criterios.h"

#include <string>
#include <string_view>
#include <vector>

namespace korva {

// The lines the check window and the batch command print: a heading with
// the criteria, then one line per finding with its value and limit (numbers
// with `separador`), or a line saying every criterion is met.
std::vector<std::string> LinhasCriterios(const Criterios& criterios,
                                         const std::vector<ForaDoCriterio>& fora,
                                         std::string_view separador);

} // namespace korva
