// The print form imprifor: loaded for one print request, it prints the whole
// report on the job it is given and ends the document; unloading keeps nothing.
#pragma once

#include "controles/Servicos.h"
#include "model/Projeto.h"
#include "model/Rede.h"

#include <QString>

#include <string_view>

namespace korva {

class imprifor {
public:
  // The printer preparation: portrait, 7 lines per inch, 28 mm margins.
  static constexpr int Orientacao = 0;
  static constexpr int LinhasPorPolegada = 7;
  static constexpr int MargemMm = 28;

  // Loading prints: the preparation, then the report's lines with each field
  // at its column, a line advance between lines and none after the last, and
  // the end of the document. Updates the piezometric heads when the results
  // part is printed.
  imprifor(Rede& rede, const Projeto& projeto, std::string_view separador, Impressao& impressao);
  imprifor(const imprifor&) = delete;
  imprifor& operator=(const imprifor&) = delete;

  // Whether the printer took the document, and if not, what it reported.
  bool impresso() const { return impresso_; }
  const QString& erro() const { return erro_; }

private:
  bool impresso_;
  QString erro_;
};

} // namespace korva
