// The results window's controls as laid out: the heading, the status area
// under it, the pipe and node result grids, the two total lines and the
// buttons.
#pragma once

#include "controles/Grade.h"
#include "controles/Janela.h"

#include <QStringList>

namespace korva {

class ControlesRESULT : public ConjuntoControles {
  Q_OBJECT

public:
  ControlesRESULT();

  // Shows `linhas` in the status area, one a line, with the button that
  // opens the network check when `comVerificacao`. The controls below the
  // heading move down by the area's height and the window grows with them;
  // without lines and button the area takes no room.
  void defineSituacao(const QStringList& linhas, bool comVerificacao);

  Botao salvresp;
  Botao imprimibotao;
  Botao fecharbotao;
  Grade pressaoplan;
  Grade vavelplan;
  Rotulo custoLabel;
  Rotulo compritotLabel;
  Rotulo tipoformuLabel;
  Rotulo situacaoLabel;
  Botao verificacaobotao;

private:
  // The controls below the status area, at their laid-out places.
  std::vector<std::pair<Controle*, Geometria>> abaixo_;
};

} // namespace korva
