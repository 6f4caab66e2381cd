// The batch command korva-calc: projects opened as "Abrir..." opens them,
// calculated as the menu calculates, reported as "Salvar resp." reports,
// with no window at all.
#pragma once

#include <QIODevice>
#include <QStringList>

namespace korva {

// Exit statuses, the worst of all the files winning.
inline constexpr int SaidaSucesso = 0;
inline constexpr int SaidaFalhaCalculo = 1;
inline constexpr int SaidaArquivo = 2;
inline constexpr int SaidaAchados = 3; // the network check found something
inline constexpr int SaidaUso = 64;

// Runs the command on its arguments (without the program's name); reports
// go to `saida` unless -o names a file or folder, messages to `erros`.
// `separador` is the user's decimal separator, which --ponto overrides.
int ExecutaLote(const QStringList& argumentos, QIODevice& saida, QIODevice& erros,
                QChar separador);

} // namespace korva
