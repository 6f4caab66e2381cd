// The network check: the input mistakes that Hardy Cross balances silently
// (open loops, signs against the sense, missing or dependent loops, loose parts).
#pragma once

#include "model/Projeto.h"
#include "model/Rede.h"

#include <string>
#include <string_view>
#include <vector>

namespace korva {

struct Verificacao {
  std::vector<std::string> achados;     // each names its loop, pipe or node; empty when clean
  std::vector<std::string> avisos;      // values that may not be what was meant; not faults
  std::vector<std::string> informacoes; // the node demands the initial flows imply and NN's supply
};

// Checks the input part of `rede` as a calculation would read it, before a
// calculation (pipes' L and Q as typed, Q in L/s). Throws nothing: counts
// beyond the tables and numbers that name no pipe or node become findings.
// `separador` (UTF-8) is shown for the decimal point of the numbers.
// `digitado`, the project `rede` was read from, lets the warnings quote the
// lengths as typed.
Verificacao VerificaRede(const Rede& rede, std::string_view separador,
                         const Projeto* digitado = nullptr);

// The lines the check window and the batch command print: the findings or
// "Nenhum problema encontrado.", the warnings under their heading, a blank
// line, then the information.
std::vector<std::string> LinhasVerificacao(const Verificacao& verificacao);

} // namespace korva
