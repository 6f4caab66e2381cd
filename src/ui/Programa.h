// The owner of the program's main window: loads it at start, loads it again
// on "Novo" once the reaction that asked has returned, and ends the program.
#pragma once

#include "controles/Servicos.h"
#include "ui/EstadoPrograma.h"
#include "ui/KORVAForm.h"

#include <functional>
#include <memory>

namespace korva {

class Programa {
public:
  // `termina` ends the program: the event loop, in the window.
  Programa(EstadoPrograma& estado, Servicos& servicos, std::function<void()> termina);

  // Loads the main window and shows it; then opens `arquivo`, if given, as
  // "Abrir..." would.
  void Inicia(const QString& arquivo = QString());

  KORVAForm& form() { return *form_; }

private:
  void Carrega();

  EstadoPrograma& estado_;
  Servicos& servicos_;
  std::function<void()> termina_;
  std::unique_ptr<KORVAForm> form_;
};

} // namespace korva
