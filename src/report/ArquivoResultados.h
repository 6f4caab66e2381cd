// The results text file: the report's lines in Windows-1252, CR LF after each
// one, the last included.
#pragma once

#include "controles/Grade.h"
#include "model/Rede.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace korva {

// The bytes of the results file. Updates the piezometric heads when the
// results part is written.
QByteArray BytesDoRelatorio(Rede& rede, const Grade& trechoplan, const Grade& cotaplan,
                            QChar separador);

// Writes the report to `caminho`, replacing a file already there only once
// the whole report is written. False when the file could not be created or
// written; the file that was there, if any, is then as it was. Updates the
// piezometric heads when the results part is written.
bool GravaRelatorio(const QString& caminho, Rede& rede, const Grade& trechoplan,
                    const Grade& cotaplan, QChar separador);

} // namespace korva
