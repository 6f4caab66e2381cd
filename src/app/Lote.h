// The batch command korva-calc: projects opened as "Abrir..." opens them,
// calculated as the menu calculates, reported as "Salvar resp." reports,
// on the core alone: no window, no form, no Qt.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

// Exit statuses. With several projects the most serious one wins, in the
// order usage, interruption, file, calculation, finding, success.
inline constexpr int SaidaSucesso = 0;
inline constexpr int SaidaFalhaCalculo = 1;
inline constexpr int SaidaArquivo = 2;
// Something found that is no fault: the network check's findings, a design
// criterion not met, no design of the catalogue within the criteria.
inline constexpr int SaidaAchados = 3;
inline constexpr int SaidaUso = 64;
inline constexpr int SaidaInterrompida = 130;

// The more serious of two exit statuses.
int MaisGrave(int a, int b);

// Asks the run under way to stop: a calculation at its next iteration, the
// run before its next project and before each write, with SaidaInterrompida.
// A report being written is finished; none is left half written. Safe to
// call from a signal handler.
void PedeInterrupcao();
bool InterrupcaoPedida();

// Runs the command on its arguments (without the program's name); reports
// go to `saida` unless -o names a file or folder ("-" names `saida`),
// messages to `erros`. `saida` is flushed at the end: when a write or the
// flush failed, the status is at least SaidaArquivo and `erros` says so.
// `separador` is the user's decimal separator, which --ponto overrides.
int ExecutaLote(const std::vector<std::string>& argumentos, std::ostream& saida,
                std::ostream& erros, std::string_view separador);

} // namespace korva
