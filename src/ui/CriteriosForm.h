// The "Critérios de projeto" dialog: the project's design criteria shown in
// the user's decimal separator, read back on OK, a bad value refused.
#pragma once

#include "model/Criterios.h"
#include "controles/ControlesCriterios.h"
#include "controles/Servicos.h"

#include <functional>
#include <optional>

namespace korva {

class CriteriosForm {
public:
  // `aplica` receives the criteria accepted with OK and whether they are to
  // be the defaults of new projects; `fecha` destroys this form.
  CriteriosForm(const Criterios& atuais, Servicos& servicos,
                std::function<void(const Criterios&, bool comoPadrao)> aplica,
                std::function<void()> fecha);

  ControlesCriterios controles;

  // The velocity maximum's options, one of them marked, and the minimum's box.
  void vmaxmarca_Click();
  void fixamarca_Click();
  void velminmarca_Click();
  // Applies the values and closes, or says which value it refuses and stays.
  void okbotao_Click();
  void cancelarbotao_Click();

private:
  // The criteria typed, or nothing when one is refused, which the user has been told.
  std::optional<Criterios> Le();
  // A box's number, or nothing when it is refused, which the user has been
  // told naming the value by `nome`.
  std::optional<double> LeValor(const Caixa& caixa, const QString& nome);
  void Habilita();

  Servicos& servicos_;
  std::function<void(const Criterios&, bool)> aplica_;
  std::function<void()> fecha_;
};

} // namespace korva
