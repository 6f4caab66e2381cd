// Platform services for form tests: records what the forms asked of the
// platform and creates no windows.
#pragma once

#include "controles/Servicos.h"

#include <vector>

namespace korva::teste {

class ServicosFalsos : public Servicos {
public:
  struct Aviso {
    QString titulo;
    QString texto;
  };

  void Avisa(const QString& titulo, const QString& texto) override {
    avisos.push_back({titulo, texto});
  }
  void PonteiroOcupado(bool ocupado) override { ponteiro.push_back(ocupado); }
  QChar SeparadorDecimal() const override { return separador; }
  void CriaJanela(ConjuntoControles& controles) override { janelas.push_back(&controles); }

  std::vector<Aviso> avisos;
  std::vector<bool> ponteiro; // every change of the busy pointer, in order
  std::vector<ConjuntoControles*> janelas;
  QChar separador = u'.';
};

} // namespace korva::teste
