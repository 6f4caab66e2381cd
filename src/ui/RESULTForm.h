// The results window: the heading, pipe and node results and the totals of
// the latest calculation, read from the model.
#pragma once

#include "controles/ControlesRESULT.h"
#include "controles/Servicos.h"
#include "model/Rede.h"

#include <functional>

namespace korva {

class RESULTForm {
public:
  // Creates the window and fills it. `fecha` destroys this form: the owner
  // decides what closing means.
  RESULTForm(const Rede& rede, Servicos& servicos, std::function<void()> fecha);

  ControlesRESULT controles;

  // Writes every cell of both grids and both totals from the model, with the
  // decimal separator of the user's regional settings.
  void PreencheResultados();

  void fecharbotao_Click();

private:
  const Rede& rede_;
  Servicos& servicos_;
  std::function<void()> fecha_;
};

} // namespace korva
