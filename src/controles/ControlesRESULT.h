// The results window's controls as laid out: the heading, the pipe and node
// result grids, the two total lines and the three buttons.
#pragma once

#include "controles/Grade.h"
#include "controles/Janela.h"

namespace korva {

class ControlesRESULT : public ConjuntoControles {
  Q_OBJECT

public:
  ControlesRESULT();

  Botao salvresp;
  Botao imprimibotao;
  Botao fecharbotao;
  Grade pressaoplan;
  Grade vavelplan;
  Rotulo custoLabel;
  Rotulo compritotLabel;
  Rotulo tipoformuLabel;
};

} // namespace korva
