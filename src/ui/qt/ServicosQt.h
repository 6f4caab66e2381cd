// The platform services of the forms on a Qt desktop.
#pragma once

#include "controles/Servicos.h"

namespace korva {

class ServicosQt : public Servicos {
public:
  void Avisa(const QString& titulo, const QString& texto) override;
  void PonteiroOcupado(bool ocupado) override;
  QChar SeparadorDecimal() const override;
  void CriaJanela(ConjuntoControles& controles) override;

private:
  bool ocupado_ = false;
};

} // namespace korva
