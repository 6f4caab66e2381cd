// An application-modal progress dialog opened once a calculation has run
// about a second. While it is open, the iterations stop every few dozen
// milliseconds to let Qt paint it and deliver its clicks; the modality keeps
// every other window from reacting in the meantime.
#include "ui/qt/AcompanhamentoQt.h"

#include "textos/Textos.h"

#include <QApplication>

namespace korva {
namespace {

// The clock is read every so many iterations only: an iteration of a small
// network takes less than a microsecond, the clock about a tenth of that.
constexpr unsigned IteracoesPorLeitura = 64;

} // namespace

AcompanhamentoQt::AcompanhamentoQt(int mostraAposMs, int intervaloMs)
    : intervaloMs_(intervaloMs), proximaVez_(mostraAposMs) {
  relogio_.start();
}

bool AcompanhamentoQt::Continua(int iteracao, int total) {
  if (++chamadas_ % IteracoesPorLeitura != 0 || relogio_.elapsed() < proximaVez_)
    return true;
  if (!janela_)
    Abre(total);
  janela_->setLabelText(QTexto(texto::CalculandoIteracao)
                            .arg(QLocale().toString(iteracao), QLocale().toString(total)));
  janela_->setValue(iteracao);
  QCoreApplication::processEvents();
  proximaVez_ = relogio_.elapsed() + intervaloMs_;
  return !janela_->wasCanceled();
}

void AcompanhamentoQt::Abre(int total) {
  janela_ = std::make_unique<QProgressDialog>(QApplication::activeWindow());
  janela_->setWindowTitle(QTexto(texto::Programa));
  janela_->setCancelButtonText(QTexto(texto::Cancelar));
  janela_->setWindowModality(Qt::ApplicationModal);
  janela_->setAutoReset(false);
  janela_->setAutoClose(false);
  janela_->setMinimumDuration(0);
  janela_->setRange(0, total);
  janela_->show();
}

} // namespace korva
