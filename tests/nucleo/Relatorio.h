// What the other program's shared library offers: a project's report, made
// by KORVA's core linked inside it.
#pragma once

#include <string>

// The report korva-calc --ponto writes for the project, or an empty text
// when it could not be made.
std::string RelatorioDoProjeto(const std::string& caminho);
