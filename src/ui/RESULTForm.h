// The results window: the heading, pipe and node results and the totals of
// the latest calculation, read from the model; saving and printing the report.
#pragma once

#include "controles/ControlesKORVA.h"
#include "controles/ControlesRESULT.h"
#include "controles/Servicos.h"
#include "model/Rede.h"

#include <functional>

namespace korva {

class RESULTForm {
public:
  // Creates the window and fills it. The report also reads the main window's
  // grids. `fecha` destroys this form: the owner decides what closing means.
  RESULTForm(Rede& rede, const ControlesKORVA& principal, Servicos& servicos,
             std::function<void()> fecha);

  ControlesRESULT controles;

  // Writes every cell of both grids and both totals from the model, with the
  // decimal separator of the user's regional settings.
  void PreencheResultados();

  // "Salvar resp.": the report into a file the user names; the window stays.
  void salvresp_Click();
  // "Imprimir": the report printed, then this window closed.
  void imprimibotao_Click();
  void fecharbotao_Click();

private:
  Rede& rede_;
  const ControlesKORVA& principal_;
  Servicos& servicos_;
  std::function<void()> fecha_;
  QString ultimoArquivo_; // the results file chosen last in this window
};

} // namespace korva
