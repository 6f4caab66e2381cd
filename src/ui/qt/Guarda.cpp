// The message of a fault that escaped a reaction.
#include "ui/qt/Guarda.h"

#include "controles/TextoQt.h"

#include <QApplication>
#include <QMessageBox>

namespace korva {

void MostraFalhaInesperada(const QString& motivo) {
  QMessageBox caixa(QMessageBox::Critical, QTexto(texto::Programa),
                    QTexto(texto::FalhaInesperada).arg(motivo.isEmpty() ? QStringLiteral("?") : motivo),
                    QMessageBox::Ok, QApplication::activeWindow());
  caixa.setTextFormat(Qt::PlainText);
  caixa.exec();
}

} // namespace korva
