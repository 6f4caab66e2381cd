// The design criteria's file kept beside a project: its name, its text and
// its strict reading.
#pragma once

#include "model/Criterios.h"

#include <optional>
#include <string>
#include <string_view>

namespace korva {

// The file kept beside a project: "pasta/NOME.KRV" -> "pasta/NOME.criterios.txt".
std::string CaminhoCriterios(std::string_view caminhoProjeto);

// The file's text: UTF-8, one "chave=valor" line each (pressao_minima,
// pressao_estatica_maxima, velocidade_maxima = "vmax" or m/s,
// velocidade_minima = empty or m/s), a point as the decimal separator.
std::string TextoCriterios(const Criterios& criterios);

// Reads such a text over `base` (keys missing keep base's values). A leading
// byte-order mark, blank lines, lines whose first non-blank is '#', a CR
// before each LF and blanks around the key and the value are skipped; a
// decimal comma is read as the point, "vmax" in any case. A line without
// '=', an unknown or repeated key, a value that is not one number as a
// whole, a limit that is negative or not finite: `erro` names the line
// ("linha 3: ...") and the result is empty.
struct LeituraCriterios {
  std::optional<Criterios> criterios;
  std::string erro;
};
LeituraCriterios LeCriterios(std::string_view texto, const Criterios& base = {});

} // namespace korva
