// Drawn with QPainter from the control's data: the plot area framed, a tick
// per decade and per iteration, each series a polyline with a mark on each
// point, each tolerance a dashed line in its series' colour.
#include "ui/qt/GraficoQt.h"

#include "controles/Grafico.h"
#include "controles/TextoQt.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korva {
namespace {

// Tolerancia, Serie and Legenda all take their colours from this pair, so a curve, its limit and
// their legend entries match: T goes with CorDQ, TPC with CorSomaHf.
const QColor CorDQ(0x1f, 0x5f, 0xbf);
const QColor CorSomaHf(0xc0, 0x39, 0x2b);

// "10⁻³": a decade as the axis names it.
QString Decada(int expoente) {
  // Indexed by the digit itself. Each superscript is a single UTF-16 unit, but their codes are not
  // consecutive, so a table is needed rather than an offset.
  static const char16_t sobrescritos[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  QString texto = QStringLiteral("10");
  if (expoente < 0)
    texto += u'⁻';
  // The sign is already written, so only the digits of the absolute value are left: -12 gives
  // "10⁻¹²".
  for (QChar digito : QString::number(std::abs(expoente)))
    texto += QChar(sobrescritos[digito.digitValue()]);
  return texto;
}

// The plot area and where values fall in it.
struct Area {
  QRectF caixa;
  // A reference, not a copy: an Area must not outlive the data it was built from. paintEvent makes
  // a new one for each painting.
  const Convergencia& c;

  // Iterations count from 1, so 1 falls on the left edge and n on the right; with n = 5, iteration
  // 2 is a quarter of the way across. A single iteration goes in the middle, which also avoids
  // dividing by n - 1 = 0.
  double X(int iteracao) const {
    const int n = std::max(c.iteracoes, 1);
    return n == 1 ? caixa.center().x()
                  : caixa.left() + caixa.width() * (iteracao - 1) / static_cast<double>(n - 1);
  }
  // Needs a positive value and decadaMax above decadaMin. With decades -4 to 0, 0.01 has logarithm
  // -2, so d = 2 of 4 and the point is at half height. Values beyond the decades fall outside the
  // box and are left to the caller's clipping.
  double Y(double valor) const {
    const double d = std::log10(valor) - c.decadaMin;
    return caixa.bottom() - caixa.height() * d / (c.decadaMax - c.decadaMin);
  }
};

// Ticks, labels and axis names lie outside the box, so this must run before paintEvent sets its
// clip.
void Eixos(QPainter& p, const Area& a, const QColor& cor) {
  p.setPen(QPen(cor, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(a.caixa);
  const QFontMetrics medidas = p.fontMetrics();
  for (int d = a.c.decadaMin; d <= a.c.decadaMax; ++d) {
    const double y = a.Y(std::pow(10.0, d));
    p.drawLine(QPointF(a.caixa.left() - 4, y), QPointF(a.caixa.left(), y));
    const QString rotulo = Decada(d);
    p.drawText(
        QPointF(a.caixa.left() - 6 - medidas.horizontalAdvance(rotulo), y + medidas.ascent() / 2.0),
        rotulo);
  }
  const int n = a.c.iteracoes;
  // n / 10 rounded up, which keeps the labels to ten at most: 25 iterations give a step of 3 and
  // the labels 1, 4, ... 25. The lower bound of 1 keeps the step positive when there are no
  // iterations.
  const int passo = std::max(1, (n + 9) / 10);
  for (int i = 1; i <= n; i += passo) {
    const double x = a.X(i);
    p.drawLine(QPointF(x, a.caixa.bottom()), QPointF(x, a.caixa.bottom() + 4));
    const QString rotulo = QString::number(i);
    p.drawText(QPointF(x - medidas.horizontalAdvance(rotulo) / 2.0,
                       a.caixa.bottom() + 6 + medidas.ascent()),
               rotulo);
  }
  const QString x = QTexto(texto::GraficoEixoX);
  p.drawText(QPointF(a.caixa.center().x() - medidas.horizontalAdvance(x) / 2.0,
                     a.caixa.bottom() + 8 + medidas.ascent() + medidas.height()),
             x);
  // After the turn the text runs upwards from the new origin, so starting half its width back
  // centres it on the box's height. The restore keeps the rotation from reaching later drawing.
  p.save();
  p.translate(medidas.ascent(), a.caixa.center().y());
  p.rotate(-90);
  const QString y = QTexto(texto::GraficoEixoY);
  p.drawText(QPointF(-medidas.horizontalAdvance(y) / 2.0, 0), y);
  p.restore();
}

void Tolerancia(QPainter& p, const Area& a, const std::optional<double>& valor, const QColor& cor) {
  if (!valor)
    return;
  p.setPen(QPen(cor, 1, Qt::DashLine));
  const double y = a.Y(*valor);
  p.drawLine(QPointF(a.caixa.left(), y), QPointF(a.caixa.right(), y));
}

void Serie(QPainter& p, const Area& a, const std::vector<PontoConvergencia>& pontos,
           const QColor& cor, bool quadrados) {
  // The pixel positions are worked out once and serve both the line and the marks, which are
  // painted afterwards so that they sit on top of it.
  QPolygonF linha;
  for (const PontoConvergencia& ponto : pontos)
    linha.append(QPointF(a.X(ponto.iteracao), a.Y(ponto.valor)));
  p.setPen(QPen(cor, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(linha);
  p.setBrush(cor);
  for (const QPointF& ponto : linha) {
    const QRectF marca(ponto - QPointF(3, 3), QSizeF(6, 6));
    // The shape tells the series apart even where the colours cannot.
    if (quadrados)
      p.drawRect(marca);
    else
      p.drawEllipse(marca);
  }
}

// One line per series and tolerance shown, in the plot's top right corner.
void Legenda(QPainter& p, const Area& a, const QColor& texto, const QColor& fundo) {
  struct Item {
    std::string_view nome;
    QColor cor;
    Qt::PenStyle traco;
  };
  std::vector<Item> itens{{texto::GraficoDQ, CorDQ, Qt::SolidLine},
                          {texto::GraficoSomaHf, CorSomaHf, Qt::SolidLine}};
  // The same test Tolerancia makes, so the legend never names a line that was not drawn.
  if (a.c.T)
    itens.push_back({texto::GraficoT, CorDQ, Qt::DashLine});
  if (a.c.TPC)
    itens.push_back({texto::GraficoTPC, CorSomaHf, Qt::DashLine});
  const QFontMetrics medidas = p.fontMetrics();
  int largura = 0;
  for (const Item& item : itens)
    largura = std::max(largura, medidas.horizontalAdvance(QTexto(item.nome)));
  const double altura = medidas.height();
  // The 38 is 32 for the line sample and its gaps plus 6 after the longest name; starting 44 from
  // the right leaves the box 6 pixels inside the plot.
  const QRectF caixa(a.caixa.right() - largura - 44, a.caixa.top() + 6, largura + 38,
                     altura * static_cast<double>(itens.size()) + 6);
  p.setPen(QPen(texto, 1));
  p.setBrush(fundo);
  p.drawRect(caixa);
  // y is the middle of a row, not its top: the sample is drawn on it and the text's baseline is
  // set below it.
  double y = caixa.top() + 3 + altura / 2;
  for (const Item& item : itens) {
    p.setPen(QPen(item.cor, 2, item.traco));
    p.drawLine(QPointF(caixa.left() + 6, y), QPointF(caixa.left() + 28, y));
    p.setPen(QPen(texto, 1));
    p.drawText(QPointF(caixa.left() + 32, y + medidas.ascent() / 2.0 - 1), QTexto(item.nome));
    y += altura;
  }
}

} // namespace

GraficoQt::GraficoQt(Grafico& grafico, QWidget* pai) : QWidget(pai), grafico_(&grafico) {
  setAutoFillBackground(true);
  QPalette cores = palette();
  // The automatic fill paints with the Window colour, so that role is given the Base colour, which
  // the legend's background uses too.
  cores.setColor(QPalette::Window, cores.color(QPalette::Base));
  setPalette(cores);
  // update() has overloads, and the empty qOverload picks the one without arguments. It only
  // schedules a repaint; paintEvent then reads the data afresh.
  connect(&grafico, &Grafico::convergenciaMudou, this, qOverload<>(&QWidget::update));
}

void GraficoQt::paintEvent(QPaintEvent*) {
  // The QPointer turns null when the control is destroyed; the widget then shows just its
  // background.
  if (grafico_ == nullptr)
    return;
  const Convergencia& c = grafico_->convergencia();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics medidas = p.fontMetrics();
  const QColor texto = palette().color(QPalette::Text);
  // The local colour `texto` does not hide the namespace: before `::` the compiler ignores
  // variables.
  const QString titulo = QTexto(texto::GraficoTitulo);
  p.setPen(texto);
  p.drawText(QPointF((width() - medidas.horizontalAdvance(titulo)) / 2.0, 4 + medidas.ascent()),
             titulo);
  // Room for the rotated axis name and for a decade label as wide as "10⁻¹⁰".
  const double esquerda = 2 * medidas.height() + medidas.horizontalAdvance(Decada(-10));
  const QRectF caixa(esquerda, 10 + medidas.height(), width() - esquerda - 14,
                     height() - 10 - medidas.height() - 16 - 2 * medidas.height());
  if (caixa.width() <= 0 || caixa.height() <= 0)
    return;
  const Area area{caixa, c};
  Eixos(p, area, texto);
  p.save();
  // The 4 extra pixels keep a mark on the border whole: 3 for half the mark and 1 for half its
  // pen.
  p.setClipRect(caixa.adjusted(-4, -4, 4, 4));
  Tolerancia(p, area, c.T, CorDQ);
  Tolerancia(p, area, c.TPC, CorSomaHf);
  Serie(p, area, c.dQ, CorDQ, false);
  Serie(p, area, c.somaHf, CorSomaHf, true);
  p.restore();
  // Painted last and unclipped, so its filled box covers any curve passing behind it.
  Legenda(p, area, texto, palette().color(QPalette::Base));
}

} // namespace korva
