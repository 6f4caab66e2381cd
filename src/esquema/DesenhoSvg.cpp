// The SVG written element by element: pipes under the nodes, the legend below
// the network, text sizes estimated so that no font or screen is needed.
#include "esquema/DesenhoSvg.h"

#include "files/ArquivoTexto.h"

#include "esquema/Tracado.h"

#include "controles/Textos.h"
#include "model/Numeros.h"
#include "model/Rede.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace korva {
namespace {

constexpr double Margem = 110; // around the network: room for the labels
constexpr double AlturaTitulo = 56;
constexpr double MeiaSeta = 7; // half the arrow's length
constexpr double AbaSeta = 5;  // half the arrow's width
constexpr double FonteRotulo = 11;
constexpr double LarguraCaractere = 0.6 * FonteRotulo; // DejaVu Sans, on average
constexpr double AlturaLinha = 13;
constexpr double PassoLegenda = 22;
constexpr double LarguraAmostra = 40;
// A label lies to one side of its anchor when the direction leans that way
// by more than about 22°.
constexpr double Inclinacao = 0.38;

const QString CorTrecho = QStringLiteral("#455a64");
const QString CorNo = QStringLiteral("#263238");
const QString CorFixo = QStringLiteral("#1565c0");
const QString CorPressao = QStringLiteral("#0d47a1");
const QString CorMenorPressao = QStringLiteral("#e65100");
const QString CorTexto = QStringLiteral("#212121");
const QString Branco = QStringLiteral("#ffffff");

QString Coordenada(double valor) { return QString::number(valor, 'f', 1); }

QString Ponto(QPointF p) { return Coordenada(p.x()) + u',' + Coordenada(p.y()); }

QString Caminho(const Traco& traco) {
  switch (traco.forma) {
  case Traco::Forma::Curva:
    return QStringLiteral("M%1 Q%2 %3")
        .arg(Ponto(traco.de), Ponto(traco.controle), Ponto(traco.para));
  case Traco::Forma::Laco: // two half circles through the far point
    return QStringLiteral("M%1 A%3,%3 0 1 1 %2 A%3,%3 0 1 1 %1")
        .arg(Ponto(traco.de), Ponto(traco.meio), Coordenada(RaioLaco));
  case Traco::Forma::Reta:
    break;
  }
  return QStringLiteral("M%1 L%2").arg(Ponto(traco.de), Ponto(traco.para));
}

bool AcimaVmax(const TrechoEsquema& t) {
  return t.resultado && t.resultado->VEL > t.resultado->VMAX;
}

bool Determinada(const NoEsquema& no) { return no.PRESSAO && *no.PRESSAO < PressaoIndeterminada; }

struct LinhaTexto {
  QString texto;
  QString classe;
  QString cor;
  bool negrito = false;
};

class Desenho {
public:
  Desenho(const Esquema& esquema, const Disposicao& disposicao)
      : esquema_(esquema), tracado_(Traca(esquema, disposicao, {Margem, Margem + AlturaTitulo})),
        xml_(&svg_) {
    topoLegenda_ = AlturaTitulo + tracado_.extensao.height() + 2 * Margem;
    largura_ = std::max(tracado_.extensao.width(), LarguraLegenda()) + 2 * Margem;
    altura_ = topoLegenda_ + static_cast<double>(Legendas().size()) * PassoLegenda + 30;
    for (const NoEsquema& no : esquema_.nos)
      if (Determinada(no))
        menorPressao_ = std::min(menorPressao_, *no.PRESSAO);
  }

  QString Svg() && {
    xml_.setAutoFormatting(true);
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("svg"));
    xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml_.writeAttribute(QStringLiteral("width"), Coordenada(largura_));
    xml_.writeAttribute(QStringLiteral("height"), Coordenada(altura_));
    xml_.writeAttribute(QStringLiteral("viewBox"),
                        QStringLiteral("0 0 %1 %2").arg(Coordenada(largura_), Coordenada(altura_)));
    xml_.writeAttribute(QStringLiteral("font-family"), QStringLiteral("DejaVu Sans, sans-serif"));
    xml_.writeTextElement(QStringLiteral("title"), texto::EsquemaRede);
    Retangulo(QStringLiteral("fundo"), {0, 0}, largura_, altura_, Branco, QString());
    Titulo();
    Grupo(QStringLiteral("trechos"), [this] {
      for (std::size_t i = 0; i < esquema_.trechos.size(); ++i)
        Trecho(esquema_.trechos[i], tracado_.trechos[i]);
    });
    Grupo(QStringLiteral("nos"), [this] {
      for (const NoEsquema& no : esquema_.nos)
        No(no);
    });
    Legenda();
    xml_.writeEndElement();
    xml_.writeEndDocument();
    return std::move(svg_);
  }

private:
  bool ComResultados() const {
    return std::any_of(esquema_.trechos.begin(), esquema_.trechos.end(),
                       [](const TrechoEsquema& t) { return t.resultado.has_value(); }) ||
           std::any_of(esquema_.nos.begin(), esquema_.nos.end(),
                       [](const NoEsquema& no) { return no.PRESSAO.has_value(); });
  }

  template <class Conteudo>
  void Grupo(const QString& id, Conteudo conteudo) {
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    conteudo();
    xml_.writeEndElement();
  }

  void Retangulo(const QString& classe, QPointF canto, double largura, double altura,
                 const QString& preenchimento, const QString& contorno) {
    xml_.writeEmptyElement(QStringLiteral("rect"));
    xml_.writeAttribute(QStringLiteral("class"), classe);
    xml_.writeAttribute(QStringLiteral("x"), Coordenada(canto.x()));
    xml_.writeAttribute(QStringLiteral("y"), Coordenada(canto.y()));
    xml_.writeAttribute(QStringLiteral("width"), Coordenada(largura));
    xml_.writeAttribute(QStringLiteral("height"), Coordenada(altura));
    xml_.writeAttribute(QStringLiteral("fill"), preenchimento);
    xml_.writeAttribute(QStringLiteral("stroke"),
                        contorno.isEmpty() ? QStringLiteral("none") : contorno);
  }

  void Circulo(const QString& classe, QPointF centro, double raio, const QString& preenchimento,
               const QString& contorno, double espessura) {
    xml_.writeEmptyElement(QStringLiteral("circle"));
    xml_.writeAttribute(QStringLiteral("class"), classe);
    xml_.writeAttribute(QStringLiteral("cx"), Coordenada(centro.x()));
    xml_.writeAttribute(QStringLiteral("cy"), Coordenada(centro.y()));
    xml_.writeAttribute(QStringLiteral("r"), Coordenada(raio));
    xml_.writeAttribute(QStringLiteral("fill"), preenchimento);
    xml_.writeAttribute(QStringLiteral("stroke"), contorno);
    xml_.writeAttribute(QStringLiteral("stroke-width"), Coordenada(espessura));
  }

  void Linha(const QString& classe, const QString& caminho, const QString& cor, double espessura) {
    xml_.writeEmptyElement(QStringLiteral("path"));
    xml_.writeAttribute(QStringLiteral("class"), classe);
    xml_.writeAttribute(QStringLiteral("d"), caminho);
    xml_.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml_.writeAttribute(QStringLiteral("stroke"), cor);
    xml_.writeAttribute(QStringLiteral("stroke-width"), Coordenada(espessura));
  }

  void Texto(const QString& classe, QPointF base, const QString& ancora, double fonte,
             const QString& cor, bool negrito, const QString& conteudo) {
    xml_.writeStartElement(QStringLiteral("text"));
    xml_.writeAttribute(QStringLiteral("class"), classe);
    xml_.writeAttribute(QStringLiteral("x"), Coordenada(base.x()));
    xml_.writeAttribute(QStringLiteral("y"), Coordenada(base.y()));
    xml_.writeAttribute(QStringLiteral("text-anchor"), ancora);
    xml_.writeAttribute(QStringLiteral("font-size"), Coordenada(fonte));
    xml_.writeAttribute(QStringLiteral("fill"), cor);
    if (negrito)
      xml_.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    xml_.writeCharacters(conteudo);
    xml_.writeEndElement();
  }

  // A tip at `ponta`, pointing along the unit `sentido`; the tip is the
  // first point.
  void Seta(const QString& classe, QPointF ponta, QPointF sentido, const QString& cor) {
    const QPointF base = ponta - sentido * (2 * MeiaSeta);
    const QPointF aba = Normal(sentido) * AbaSeta;
    xml_.writeEmptyElement(QStringLiteral("polygon"));
    xml_.writeAttribute(QStringLiteral("class"), classe);
    xml_.writeAttribute(
        QStringLiteral("points"),
        QStringLiteral("%1 %2 %3").arg(Ponto(ponta), Ponto(base + aba), Ponto(base - aba)));
    xml_.writeAttribute(QStringLiteral("fill"), cor);
  }

  // Lines of text on a white box that touches `ancora` from the side
  // `direcao` points to.
  void Rotulo(QPointF ancora, QPointF direcao, const std::vector<LinhaTexto>& linhas) {
    qsizetype caracteres = 0;
    for (const LinhaTexto& linha : linhas)
      caracteres = std::max(caracteres, linha.texto.size());
    const double largura = static_cast<double>(caracteres) * LarguraCaractere;
    const double altura = static_cast<double>(linhas.size()) * AlturaLinha;
    auto inicio = [](double ancora, double direcao, double extensao) {
      if (direcao > Inclinacao)
        return ancora;
      if (direcao < -Inclinacao)
        return ancora - extensao;
      return ancora - extensao / 2;
    };
    const QPointF canto(inicio(ancora.x(), direcao.x(), largura),
                        inicio(ancora.y(), direcao.y(), altura));
    xml_.writeEmptyElement(QStringLiteral("rect"));
    xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("fundo-rotulo"));
    xml_.writeAttribute(QStringLiteral("x"), Coordenada(canto.x() - 2));
    xml_.writeAttribute(QStringLiteral("y"), Coordenada(canto.y()));
    xml_.writeAttribute(QStringLiteral("width"), Coordenada(largura + 4));
    xml_.writeAttribute(QStringLiteral("height"), Coordenada(altura));
    xml_.writeAttribute(QStringLiteral("fill"), Branco);
    xml_.writeAttribute(QStringLiteral("fill-opacity"), QStringLiteral("0.85"));
    for (std::size_t k = 0; k < linhas.size(); ++k) {
      const LinhaTexto& linha = linhas[k];
      const QPointF base(canto.x() + largura / 2,
                         canto.y() + static_cast<double>(k + 1) * AlturaLinha - 3);
      Texto(linha.classe, base, QStringLiteral("middle"), FonteRotulo, linha.cor, linha.negrito,
            linha.texto);
    }
  }

  void Titulo() {
    Texto(QStringLiteral("titulo"), {20, 28}, QStringLiteral("start"), 17, CorTexto, true,
          texto::EsquemaRede);
    Texto(QStringLiteral("subtitulo"), {20, 46}, QStringLiteral("start"), 11, CorTexto, false,
          ComResultados() ? texto::EsquemaComResultados : texto::EsquemaSemResultados);
  }

  QString Valor(double valor) const { return FormataPadrao(valor, u"0.00", esquema_.separador); }

  void Trecho(const TrechoEsquema& t, const Traco& traco) {
    const bool alerta = AcimaVmax(t);
    const QString cor = alerta ? CorAcimaVmax : CorTrecho;
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttribute(QStringLiteral("id"), QStringLiteral("trecho-%1").arg(t.numero));
    xml_.writeAttribute(QStringLiteral("class"),
                        alerta ? QStringLiteral("trecho acima-vmax") : QStringLiteral("trecho"));
    xml_.writeAttribute(QStringLiteral("data-junm"), QString::number(t.JUNM));
    xml_.writeAttribute(QStringLiteral("data-junj"), QString::number(t.JUNJ));
    QString dica =
        texto::DicaTrecho.arg(t.numero).arg(t.JUNM).arg(t.JUNJ).arg(Valor(t.comprimento));
    if (t.resultado)
      dica += QStringLiteral("; ") + texto::DicaResultadoTrecho.arg(Valor(t.resultado->Q),
                                                                    Valor(t.resultado->VEL),
                                                                    Valor(t.resultado->VMAX));
    xml_.writeTextElement(QStringLiteral("title"), dica);

    Linha(QStringLiteral("linha"), Caminho(traco), cor, alerta ? 3.5 : 2);
    std::vector<LinhaTexto> rotulo{
        {QString::number(t.numero), QStringLiteral("numero"), CorTexto, true}};
    if (t.resultado) {
      const double q = t.resultado->Q;
      if (q != 0) {
        // The sign of the balanced flow against JUNM -> JUNJ is the way the water runs.
        const double sinal = q > 0 ? 1 : -1;
        const QPointF sentido = traco.tangente * sinal;
        Seta(QStringLiteral("seta"), traco.meio + sentido * MeiaSeta, sentido, cor);
        xml_.writeAttribute(QStringLiteral("data-de"), QString::number(q > 0 ? t.JUNM : t.JUNJ));
        xml_.writeAttribute(QStringLiteral("data-para"), QString::number(q > 0 ? t.JUNJ : t.JUNM));
      }
      rotulo.push_back({Valor(std::abs(q)) + u' ' + texto::LitrosPorSegundo,
                        QStringLiteral("vazao"), CorTexto, false});
      if (alerta)
        rotulo.push_back({texto::Velocidade.arg(Valor(t.resultado->VEL)),
                          QStringLiteral("velocidade"), CorAcimaVmax, true});
    }
    Rotulo(traco.meio + traco.lado * (AbaSeta + 4), traco.lado, rotulo);
    xml_.writeEndElement();
  }

  void No(const NoEsquema& no) {
    const QPointF p = tracado_.nos.at(no.numero);
    const bool fixo = no.numero == esquema_.NN;
    const bool menor = Determinada(no) && *no.PRESSAO == menorPressao_;
    QString classe = QStringLiteral("no");
    if (fixo)
      classe += QStringLiteral(" fixo");
    if (menor)
      classe += QStringLiteral(" menor-pressao");
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttribute(QStringLiteral("id"), QStringLiteral("no-%1").arg(no.numero));
    xml_.writeAttribute(QStringLiteral("class"), classe);
    QString dica = texto::DicaNo.arg(no.numero);
    if (Determinada(no))
      dica += QStringLiteral(", ") + texto::DicaPressao.arg(Valor(*no.PRESSAO));
    xml_.writeTextElement(QStringLiteral("title"), dica);

    const QString cor = menor ? CorMenorPressao : CorNo;
    if (fixo)
      Retangulo(QStringLiteral("simbolo"), p - QPointF(LadoFixo / 2, LadoFixo / 2), LadoFixo,
                LadoFixo, CorFixo, cor);
    else
      Circulo(QStringLiteral("simbolo"), p, RaioNo, Branco, cor, menor ? 3 : 1.5);
    const QString numero = QString::number(no.numero);
    const double fonte = numero.size() > 2 ? 8 : 10;
    Texto(QStringLiteral("numero"), p + QPointF(0, fonte * 0.36), QStringLiteral("middle"), fonte,
          fixo ? Branco : CorTexto, true, numero);

    if (no.PRESSAO) {
      const QString pressao =
          Determinada(no) ? Valor(*no.PRESSAO) + u' ' + texto::Metros : texto::PressaoNaoCalculada;
      const QPointF lado = tracado_.ladoPressao.at(no.numero);
      // Clear of the square's corner as well as of the circle.
      const double afastamento = (fixo ? LadoFixo * std::numbers::sqrt2 / 2 : RaioNo) + 3;
      Rotulo(p + lado * afastamento, lado,
             {{pressao, QStringLiteral("pressao"), menor ? CorMenorPressao : CorPressao, menor}});
    }
    xml_.writeEndElement();
  }

  enum class Item { No, Fixo, Trecho, Sentido, AcimaVmax, MenorPressao };

  std::vector<std::pair<Item, QString>> Legendas() const {
    if (!ComResultados())
      return {{Item::No, texto::LegendaNo},
              {Item::Fixo, texto::LegendaNoFixo},
              {Item::Trecho, texto::LegendaTrecho}};
    return {{Item::No, texto::LegendaNoPressao},
            {Item::Fixo, texto::LegendaNoFixo},
            {Item::MenorPressao, texto::LegendaMenorPressao},
            {Item::Trecho, texto::LegendaTrechoVazao},
            {Item::Sentido, texto::LegendaSentido},
            {Item::AcimaVmax, texto::LegendaAcimaVmax}};
  }

  double LarguraLegenda() const {
    qsizetype caracteres = 0;
    for (const auto& [item, descricao] : Legendas())
      caracteres = std::max(caracteres, descricao.size());
    return LarguraAmostra + 30 + static_cast<double>(caracteres) * LarguraCaractere;
  }

  void Legenda() {
    Grupo(QStringLiteral("legenda"), [this] {
      const auto legendas = Legendas();
      const QPointF canto(20, topoLegenda_);
      Retangulo(QStringLiteral("moldura"), canto, LarguraLegenda(),
                static_cast<double>(legendas.size()) * PassoLegenda + 10, Branco, CorTrecho);
      double y = canto.y() + 5 + PassoLegenda / 2;
      for (const auto& [item, descricao] : legendas) {
        const QPointF esquerda(canto.x() + 10, y);
        const QPointF direita = esquerda + QPointF(LarguraAmostra, 0);
        const QPointF meio = (esquerda + direita) / 2;
        const QString linha = QStringLiteral("M%1 L%2").arg(Ponto(esquerda), Ponto(direita));
        switch (item) {
        case Item::No:
          Circulo(QStringLiteral("amostra"), meio, RaioNo * 0.8, Branco, CorNo, 1.5);
          break;
        case Item::Fixo:
          Retangulo(QStringLiteral("amostra"), meio - QPointF(LadoFixo / 3, LadoFixo / 3),
                    LadoFixo * 2 / 3, LadoFixo * 2 / 3, CorFixo, CorNo);
          break;
        case Item::MenorPressao:
          Circulo(QStringLiteral("amostra"), meio, RaioNo * 0.8, Branco, CorMenorPressao, 3);
          break;
        case Item::Trecho:
          Linha(QStringLiteral("amostra"), linha, CorTrecho, 2);
          break;
        case Item::Sentido:
          Linha(QStringLiteral("amostra"), linha, CorTrecho, 2);
          Seta(QStringLiteral("amostra"), meio + QPointF(MeiaSeta, 0), {1, 0}, CorTrecho);
          break;
        case Item::AcimaVmax:
          Linha(QStringLiteral("amostra"), linha, CorAcimaVmax, 3.5);
          break;
        }
        Texto(QStringLiteral("amostra"), direita + QPointF(14, 4), QStringLiteral("start"),
              FonteRotulo, CorTexto, false, descricao);
        y += PassoLegenda;
      }
    });
  }

  const Esquema& esquema_;
  Tracado tracado_;
  QString svg_;
  QXmlStreamWriter xml_;
  double menorPressao_ = PressaoIndeterminada;
  double topoLegenda_ = 0;
  double largura_ = 0;
  double altura_ = 0;
};

} // namespace

QString DesenhaSvg(const Esquema& esquema, const Disposicao& disposicao) {
  return Desenho(esquema, disposicao).Svg();
}

QString EsquemaSvg(const Esquema& esquema) { return DesenhaSvg(esquema, DispoeNos(esquema)); }

bool GravaSvg(const QString& svg, const QString& caminho) { return GravaBytes(caminho, svg.toUtf8()); }

} // namespace korva
