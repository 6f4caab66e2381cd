// Looking a locale name up in the separators' table.
#include "app/Separador.h"

#include <algorithm>
#include <array>
#include <utility>

namespace korva {
namespace {

using Entrada = std::pair<std::string_view, std::string_view>;

constexpr Entrada Separadores[] =
#include "app/SeparadoresLocale.inc"
    ;

std::string_view Procura(std::string_view nome) {
  const auto fim = std::end(Separadores);
  const auto achado = std::lower_bound(std::begin(Separadores), fim, nome,
                                       [](const Entrada& e, std::string_view n) { return e.first < n; });
  return achado != fim && achado->first == nome ? achado->second : std::string_view();
}

} // namespace

std::string_view SeparadorDoLocale(std::string_view nome) {
  // "pt_BR.UTF-8@euro": the code set and the modifier do not choose numbers.
  nome = nome.substr(0, nome.find_first_of(".@"));
  if (const std::string_view par = Procura(nome); !par.empty())
    return par;
  if (const std::string_view lingua = Procura(nome.substr(0, nome.find('_'))); !lingua.empty())
    return lingua;
  return ".";
}

} // namespace korva
