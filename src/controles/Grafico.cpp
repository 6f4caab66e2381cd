#include "controles/Grafico.h"

namespace korva {

Grafico::Grafico(QString nome, Geometria geometria, Controle* container)
    : Controle(Tipo::Grafico, std::move(nome), geometria, 0, container) {}

void Grafico::defineConvergencia(Convergencia convergencia) {
  if (convergencia == convergencia_)
    return;
  convergencia_ = std::move(convergencia);
  emit convergenciaMudou();
}

} // namespace korva
