// What the whole program shares while it runs: the network model and the name
// of the current project file. app/ creates one and hands it to the windows.
#pragma once

#include "controles/TextoQt.h"
#include "model/Rede.h"

#include <QString>

namespace korva {

inline const QString ArquivoPadrao = QTexto(texto::ArquivoPadrao);

struct EstadoPrograma {
  Rede rede;
  QString ArquivoAtual = ArquivoPadrao;
};

} // namespace korva
