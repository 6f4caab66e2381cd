// The message of a fault that escaped a reaction.
#include "ui/qt/Guarda.h"

#include "controles/Textos.h"

#include <QApplication>
#include <QMessageBox>

namespace korva {

void MostraFalhaInesperada(const QString& motivo) {
  QMessageBox caixa(QMessageBox::Critical, texto::Programa,
                    texto::FalhaInesperada.arg(motivo.isEmpty() ? QStringLiteral("?") : motivo),
                    QMessageBox::Ok, QApplication::activeWindow());
  caixa.setTextFormat(Qt::PlainText);
  caixa.exec();
}

} // namespace korva
