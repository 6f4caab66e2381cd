// Lenient value of a model field.
#include "model/Campo.h"

#include "model/Numeros.h"

namespace korva {

double Campo::numero() const {
  if (const double* numero = std::get_if<double>(&valor_))
    return *numero;
  if (const std::string* texto = std::get_if<std::string>(&valor_))
    return LeNumero(*texto);
  return 0.0;
}

} // namespace korva
