// Stopping a long calculation from outside it: the balancing asks before
// each Hardy Cross iteration whether to go on.
#pragma once

#include <functional>
#include <stdexcept>

namespace korva {

// Called with the iteration about to run (1 to IH) and IH; false stops the
// calculation there. Empty: the calculation runs to its end unasked.
using Continuacao = std::function<bool(int iteracao, int total)>;

// A calculation stopped by its Continuacao. Not a fault of the data, so no
// FalhaCalculo: the model holds whatever the iterations reached, and the
// caller discards it.
class CalculoInterrompido : public std::runtime_error {
public:
  CalculoInterrompido() : std::runtime_error("cálculo interrompido") {}
};

} // namespace korva
