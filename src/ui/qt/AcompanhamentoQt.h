// The progress window of a long calculation, on the GUI thread: the solver
// runs where the reaction called it, and this window takes the user's events
// while it asks whether to go on.
#pragma once

#include "controles/Servicos.h"

#include <QElapsedTimer>
#include <QProgressDialog>

#include <memory>

namespace korva {

class AcompanhamentoQt : public Acompanhamento {
public:
  // Nothing shows before `mostraAposMs`; shown, the window takes its events
  // every `intervaloMs`.
  explicit AcompanhamentoQt(int mostraAposMs = 1000, int intervaloMs = 50);

  bool Continua(int iteracao, int total) override;

private:
  void Abre(int total);

  const int intervaloMs_;
  QElapsedTimer relogio_;
  qint64 proximaVez_;
  unsigned chamadas_ = 0;
  std::unique_ptr<QProgressDialog> janela_;
};

} // namespace korva
