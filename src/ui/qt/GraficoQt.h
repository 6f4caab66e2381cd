// The convergence plot on screen: both series against the iteration on a
// logarithmic axis, the tolerances as horizontal lines, a legend and the
// axes named.
#pragma once

#include <QPointer>
#include <QWidget>

namespace korva {

class Grafico;

class GraficoQt : public QWidget {
  Q_OBJECT

public:
  GraficoQt(Grafico& grafico, QWidget* pai);

protected:
  void paintEvent(QPaintEvent* evento) override;

private:
  QPointer<Grafico> grafico_;
};

} // namespace korva
