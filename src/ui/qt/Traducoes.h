// The texts Qt itself supplies (context menus, dialog buttons, file dialogs)
// in Brazilian Portuguese, as every text of the program is.
#pragma once

class QCoreApplication;

namespace korva {

// Installs Qt's own Portuguese translations into the application; false
// when they are not installed on this system (the texts stay in English).
bool CarregaTraducoesDoQt(QCoreApplication& aplicacao);

} // namespace korva
