// Message boxes, the wait cursor, the system locale's decimal point and the
// windows of the forms.
#include "ui/qt/ServicosQt.h"

#include "ui/qt/JanelaQt.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

namespace korva {

void ServicosQt::Avisa(const QString& titulo, const QString& texto) {
  QMessageBox caixa(QMessageBox::Warning, titulo, texto, QMessageBox::Ok,
                    QApplication::activeWindow());
  caixa.setTextFormat(Qt::PlainText);
  caixa.exec();
}

void ServicosQt::PonteiroOcupado(bool ocupado) {
  // The pointer is a state, not a stack: a second "busy" needs one "not busy".
  if (ocupado == ocupado_)
    return;
  ocupado_ = ocupado;
  if (ocupado)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

QChar ServicosQt::SeparadorDecimal() const {
  const QString ponto = QLocale::system().decimalPoint();
  return ponto.isEmpty() ? QChar(u'.') : ponto.front();
}

void ServicosQt::CriaJanela(ConjuntoControles& controles) {
  new JanelaQt(controles); // deletes itself with the controls
}

} // namespace korva
