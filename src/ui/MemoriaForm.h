// The "Memória de cálculo" window: the Hardy Cross table of the calculation
// the results window shows, one block per iteration and loop, beside its
// convergence plot; the loops corrected as the program does or as textbooks
// do; the table saved as text or CSV and printed.
#pragma once

#include "calc/Memoria.h"
#include "controles/ControlesMemoria.h"
#include "controles/Servicos.h"
#include "ui/EstadoPrograma.h"

#include <functional>

namespace korva {

class MemoriaForm {
public:
  // Creates the window and fills it from `estado.calculo`, which must hold a
  // calculation while the window lives. `fecha` destroys this form.
  MemoriaForm(const EstadoPrograma& estado, Servicos& servicos, std::function<void()> fecha);

  ControlesMemoria controles;

  // Records the calculation the program state holds again, in the way of
  // correcting chosen, and shows the record: after every new calculation.
  void Atualiza();

  const MemoriaCalculo& memoria() const { return memoria_; }

  // The menu "Correção".
  void SUCESSIVA_Click();
  void SIMULTANEA_Click();
  // "Salvar...": text in the report's style, or CSV when the name ends in ".csv".
  void salvarbotao_Click();
  void imprimirbotao_Click();
  void fecharbotao_Click();

private:
  void Corrige(Correcao correcao);
  void MostraAvisos();
  void MostraTabela();
  // Writes one loop's block from `linha` on; returns the row after it.
  int MostraPasso(const PassoMemoria& passo, int linha, bool final);

  const EstadoPrograma& estado_;
  Servicos& servicos_;
  std::function<void()> fecha_;
  Correcao correcao_ = Correcao::Sucessiva;
  MemoriaCalculo memoria_;
  QString ultimoArquivo_; // the file chosen last in this window
};

} // namespace korva
