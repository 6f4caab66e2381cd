// The network check: the input mistakes that Hardy Cross balances silently
// (open loops, signs against the sense, missing or dependent loops, loose parts).
#pragma once

#include "model/Projeto.h"
#include "model/Rede.h"

#include <string>
#include <string_view>
#include <vector>

namespace korva {

// A warning the results window's status area also shows, there in a form
// short enough for one of its lines.
struct AvisoResumido {
  std::string linha;
  std::string resumo;
  friend bool operator==(const AvisoResumido&, const AvisoResumido&) = default;
};

struct Verificacao {
  std::vector<std::string> achados;     // each names its loop, pipe or node; empty when clean
  std::vector<std::string> avisos;      // values that may not be what was meant; not faults
  // Warnings too: the texts the reading takes only in part ("45O" as 45),
  // and the loops a balance left open.
  std::vector<AvisoResumido> lidosEmParte;
  std::vector<AvisoResumido> aneisAbertos;
  std::vector<std::string> informacoes; // the node demands the initial flows imply and NN's supply
};

// Checks the input part of `rede` as a calculation would read it, before a
// calculation (pipes' L and Q as typed, Q in L/s). Throws nothing: counts
// beyond the tables and numbers that name no pipe or node become findings.
// `separador` (UTF-8) is shown for the decimal point of the numbers.
// `digitado`, the project `rede` was read from, lets the warnings quote the
// lengths as typed and name every text the reading takes only in part;
// `arquivo`, what the project file reader took in part, names the file's text
// where a cell still holds the number the reader put there.
Verificacao VerificaRede(const Rede& rede, std::string_view separador,
                         const Projeto* digitado = nullptr,
                         const TextosDoArquivo* arquivo = nullptr);

// The loops of a calculated network whose balance stopped by T while their
// head-loss sum in that last iteration stayed above ten times TPC, one line
// each; none for a balance that ran out at IH, which its results already
// say, or for a TPC not positive, which sets no scale.
std::vector<AvisoResumido> AneisAbertos(const Rede& calculada, std::string_view separador);

// The lines the check window and the batch command print: the findings or
// "Nenhum problema encontrado.", the warnings under their heading (the open
// loops, the texts read in part, then the others), a blank line, then the
// information.
std::vector<std::string> LinhasVerificacao(const Verificacao& verificacao);

} // namespace korva
