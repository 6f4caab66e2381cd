// The sizing window's controls as laid out: the catalogue grid and its
// buttons, the pipes that may change with their diameters, the search's
// fields with the law and the velocity limit, its progress and result.
#pragma once

#include "controles/Grade.h"
#include "controles/Janela.h"

namespace korva {

class ControlesDimensiona : public ConjuntoControles {
  Q_OBJECT

public:
  enum ColunaCatalogo { Diametro = 1, Custo, ColunasCatalogo };
  enum ColunaTrechos { Livre = 1, Atual, Proposto, ColunasTrechos };

  ControlesDimensiona();

  Rotulo catalogoLabel;
  Grade catalogoplan;
  Rotulo notaLabel;
  Botao acrescentarbotao;
  Botao removerbotao;
  Botao abrircatalogobotao;
  Botao salvarcatalogobotao;
  Botao padraobotao; // back to the default catalogue
  Rotulo trechosLabel;
  Grade trechosplan;
  Rotulo pressaoLabel;
  Caixa pressaotexto;
  Rotulo sementeLabel;
  Caixa sementetexto;
  Rotulo avaliacoesLabel;
  Caixa avaliacoestexto;
  Rotulo tempoLabel;
  Caixa tempotexto; // empty: no time limit
  Rotulo formulaLabel;
  Marca hazenmarca;      // the law's three options, one of them marked
  Marca universalmarca;
  Marca epanetmarca;
  Marca velocidademarca; // the search holds the velocity limit too
  Rotulo progressoLabel;
  Rotulo resultadoLabel;
  Botao dimensionarbotao;
  Botao pararbotao;
  Botao aplicarbotao;
  Botao fecharbotao;
};

} // namespace korva
