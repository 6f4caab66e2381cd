// The SVG written element by element: pipes under the nodes, the legend below
// the network, text sizes estimated so that no font or screen is needed.
#include "esquema/DesenhoSvg.h"

#include "files/ArquivoTexto.h"

#include "esquema/EscritaXml.h"
#include "esquema/Tracado.h"

#include "model/Numeros.h"
#include "model/Rede.h"
#include "textos/Textos.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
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

constexpr std::string_view CorTrecho = "#455a64";
constexpr std::string_view CorNo = "#263238";
constexpr std::string_view CorFixo = "#1565c0";
constexpr std::string_view CorPressao = "#0d47a1";
constexpr std::string_view CorMenorPressao = "#e65100";
constexpr std::string_view CorTexto = "#212121";
constexpr std::string_view Branco = "#ffffff";

// One decimal, a point whatever the locale; a tie rounds away from zero and
// zero has no sign.
std::string Coordenada(double valor) {
  if (std::isnan(valor))
    return "nan";
  if (valor == 0)
    valor = 0;
  // Halfway between two tenths, a double holds only odd numbers of quarters.
  const double quadruplo = 4 * valor;
  if (std::isfinite(valor) && quadruplo == std::trunc(quadruplo) && std::fmod(quadruplo, 2) != 0)
    valor = std::nextafter(valor, std::copysign(std::numeric_limits<double>::infinity(), valor));
  // The longest double written out in full, with its sign and one decimal.
  std::array<char, std::numeric_limits<double>::max_exponent10 + 4> buffer{};
  const auto fim = std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor,
                                 std::chars_format::fixed, 1)
                       .ptr;
  return std::string(buffer.data(), fim);
}

std::string PontoSvg(Ponto p) { return Coordenada(p.x) + ',' + Coordenada(p.y); }

std::string Caminho(const Traco& traco) {
  switch (traco.forma) {
  case Traco::Forma::Curva:
    return "M" + PontoSvg(traco.de) + " Q" + PontoSvg(traco.controle) + ' ' + PontoSvg(traco.para);
  case Traco::Forma::Laco: { // two half circles through the far point
    const std::string arco = " A" + Coordenada(RaioLaco) + ',' + Coordenada(RaioLaco) + " 0 1 1 ";
    return "M" + PontoSvg(traco.de) + arco + PontoSvg(traco.meio) + arco + PontoSvg(traco.de);
  }
  case Traco::Forma::Reta:
    break;
  }
  return "M" + PontoSvg(traco.de) + " L" + PontoSvg(traco.para);
}

// What the width of a text is estimated from: its characters, not its bytes.
std::size_t Caracteres(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool AcimaVmax(const TrechoEsquema& t) {
  return t.resultado && t.resultado->VEL > t.resultado->VMAX;
}

bool Determinada(const NoEsquema& no) { return no.PRESSAO && *no.PRESSAO < PressaoIndeterminada; }

struct LinhaTexto {
  std::string texto;
  std::string_view classe;
  std::string_view cor;
  bool negrito = false;
};

class Desenho {
public:
  Desenho(const Esquema& esquema, const Disposicao& disposicao)
      : esquema_(esquema), tracado_(Traca(esquema, disposicao, {Margem, Margem + AlturaTitulo})) {
    topoLegenda_ = AlturaTitulo + tracado_.extensao.altura + 2 * Margem;
    largura_ = std::max(tracado_.extensao.largura, LarguraLegenda()) + 2 * Margem;
    altura_ = topoLegenda_ + static_cast<double>(Legendas().size()) * PassoLegenda + 30;
    for (const NoEsquema& no : esquema_.nos)
      if (Determinada(no))
        menorPressao_ = std::min(menorPressao_, *no.PRESSAO);
  }

  std::string Svg() && {
    xml_.Abre("svg");
    xml_.Atributo("xmlns", "http://www.w3.org/2000/svg");
    xml_.Atributo("version", "1.1");
    xml_.Atributo("width", Coordenada(largura_));
    xml_.Atributo("height", Coordenada(altura_));
    xml_.Atributo("viewBox", "0 0 " + Coordenada(largura_) + ' ' + Coordenada(altura_));
    xml_.Atributo("font-family", "DejaVu Sans, sans-serif");
    xml_.ElementoTexto("title", texto::EsquemaRede);
    Retangulo("fundo", {0, 0}, largura_, altura_, Branco, {});
    Titulo();
    Grupo("trechos", [this] {
      for (std::size_t i = 0; i < esquema_.trechos.size(); ++i)
        Trecho(esquema_.trechos[i], tracado_.trechos[i]);
    });
    Grupo("nos", [this] {
      for (const NoEsquema& no : esquema_.nos)
        No(no);
    });
    Legenda();
    return std::move(xml_).Termina();
  }

private:
  bool ComResultados() const {
    return std::any_of(esquema_.trechos.begin(), esquema_.trechos.end(),
                       [](const TrechoEsquema& t) { return t.resultado.has_value(); }) ||
           std::any_of(esquema_.nos.begin(), esquema_.nos.end(),
                       [](const NoEsquema& no) { return no.PRESSAO.has_value(); });
  }

  template <class Conteudo>
  void Grupo(std::string_view id, Conteudo conteudo) {
    xml_.Abre("g");
    xml_.Atributo("id", id);
    conteudo();
    xml_.Fecha();
  }

  void Retangulo(std::string_view classe, Ponto canto, double largura, double altura,
                 std::string_view preenchimento, std::string_view contorno) {
    xml_.Vazio("rect");
    xml_.Atributo("class", classe);
    xml_.Atributo("x", Coordenada(canto.x));
    xml_.Atributo("y", Coordenada(canto.y));
    xml_.Atributo("width", Coordenada(largura));
    xml_.Atributo("height", Coordenada(altura));
    xml_.Atributo("fill", preenchimento);
    xml_.Atributo("stroke", contorno.empty() ? "none" : contorno);
  }

  void Circulo(std::string_view classe, Ponto centro, double raio, std::string_view preenchimento,
               std::string_view contorno, double espessura) {
    xml_.Vazio("circle");
    xml_.Atributo("class", classe);
    xml_.Atributo("cx", Coordenada(centro.x));
    xml_.Atributo("cy", Coordenada(centro.y));
    xml_.Atributo("r", Coordenada(raio));
    xml_.Atributo("fill", preenchimento);
    xml_.Atributo("stroke", contorno);
    xml_.Atributo("stroke-width", Coordenada(espessura));
  }

  void Linha(std::string_view classe, std::string_view caminho, std::string_view cor,
             double espessura) {
    xml_.Vazio("path");
    xml_.Atributo("class", classe);
    xml_.Atributo("d", caminho);
    xml_.Atributo("fill", "none");
    xml_.Atributo("stroke", cor);
    xml_.Atributo("stroke-width", Coordenada(espessura));
  }

  void Texto(std::string_view classe, Ponto base, std::string_view ancora, double fonte,
             std::string_view cor, bool negrito, std::string_view conteudo) {
    xml_.Abre("text");
    xml_.Atributo("class", classe);
    xml_.Atributo("x", Coordenada(base.x));
    xml_.Atributo("y", Coordenada(base.y));
    xml_.Atributo("text-anchor", ancora);
    xml_.Atributo("font-size", Coordenada(fonte));
    xml_.Atributo("fill", cor);
    if (negrito)
      xml_.Atributo("font-weight", "bold");
    xml_.Texto(conteudo);
    xml_.Fecha();
  }

  // A tip at `ponta`, pointing along the unit `sentido`; the tip is the
  // first point.
  void Seta(std::string_view classe, Ponto ponta, Ponto sentido, std::string_view cor) {
    const Ponto base = ponta - sentido * (2 * MeiaSeta);
    const Ponto aba = Normal(sentido) * AbaSeta;
    xml_.Vazio("polygon");
    xml_.Atributo("class", classe);
    xml_.Atributo("points",
                  PontoSvg(ponta) + ' ' + PontoSvg(base + aba) + ' ' + PontoSvg(base - aba));
    xml_.Atributo("fill", cor);
  }

  // Lines of text on a white box that touches `ancora` from the side
  // `direcao` points to.
  void Rotulo(Ponto ancora, Ponto direcao, const std::vector<LinhaTexto>& linhas) {
    std::size_t caracteres = 0;
    for (const LinhaTexto& linha : linhas)
      caracteres = std::max(caracteres, Caracteres(linha.texto));
    const double largura = static_cast<double>(caracteres) * LarguraCaractere;
    const double altura = static_cast<double>(linhas.size()) * AlturaLinha;
    auto inicio = [](double ancora, double direcao, double extensao) {
      if (direcao > Inclinacao)
        return ancora;
      if (direcao < -Inclinacao)
        return ancora - extensao;
      return ancora - extensao / 2;
    };
    const Ponto canto{inicio(ancora.x, direcao.x, largura), inicio(ancora.y, direcao.y, altura)};
    xml_.Vazio("rect");
    xml_.Atributo("class", "fundo-rotulo");
    xml_.Atributo("x", Coordenada(canto.x - 2));
    xml_.Atributo("y", Coordenada(canto.y));
    xml_.Atributo("width", Coordenada(largura + 4));
    xml_.Atributo("height", Coordenada(altura));
    xml_.Atributo("fill", Branco);
    xml_.Atributo("fill-opacity", "0.85");
    for (std::size_t k = 0; k < linhas.size(); ++k) {
      const LinhaTexto& linha = linhas[k];
      const Ponto base{canto.x + largura / 2,
                       canto.y + static_cast<double>(k + 1) * AlturaLinha - 3};
      Texto(linha.classe, base, "middle", FonteRotulo, linha.cor, linha.negrito, linha.texto);
    }
  }

  void Titulo() {
    Texto("titulo", {20, 28}, "start", 17, CorTexto, true, texto::EsquemaRede);
    Texto("subtitulo", {20, 46}, "start", 11, CorTexto, false,
          ComResultados() ? texto::EsquemaComResultados : texto::EsquemaSemResultados);
    if (!esquema_.nota.empty())
      Texto("nota", {20, 62}, "start", 11, CorAcimaVmax, true, esquema_.nota);
  }

  std::string Valor(double valor) const { return FormataPadrao(valor, "0.00", esquema_.separador); }

  void Trecho(const TrechoEsquema& t, const Traco& traco) {
    const bool alerta = AcimaVmax(t);
    const std::string_view cor = alerta ? CorAcimaVmax : CorTrecho;
    xml_.Abre("g");
    xml_.Atributo("id", "trecho-" + std::to_string(t.numero));
    xml_.Atributo("class", alerta ? "trecho acima-vmax" : "trecho");
    xml_.Atributo("data-junm", std::to_string(t.JUNM));
    xml_.Atributo("data-junj", std::to_string(t.JUNJ));
    std::string dica =
        texto::Preenche(texto::DicaTrecho, {std::to_string(t.numero), std::to_string(t.JUNM),
                                            std::to_string(t.JUNJ), Valor(t.comprimento)});
    if (t.resultado)
      dica += "; " + texto::Preenche(texto::DicaResultadoTrecho,
                                     {Valor(t.resultado->Q), Valor(t.resultado->VEL),
                                      Valor(t.resultado->VMAX)});
    xml_.ElementoTexto("title", dica);

    Linha("linha", Caminho(traco), cor, alerta ? 3.5 : 2);
    std::vector<LinhaTexto> rotulo{{std::to_string(t.numero), "numero", CorTexto, true}};
    if (t.resultado) {
      const double q = t.resultado->Q;
      if (q != 0) {
        // The sign of the balanced flow against JUNM -> JUNJ is the way the water runs.
        const double sinal = q > 0 ? 1 : -1;
        const Ponto sentido = traco.tangente * sinal;
        Seta("seta", traco.meio + sentido * MeiaSeta, sentido, cor);
        xml_.Atributo("data-de", std::to_string(q > 0 ? t.JUNM : t.JUNJ));
        xml_.Atributo("data-para", std::to_string(q > 0 ? t.JUNJ : t.JUNM));
      }
      rotulo.push_back({Valor(std::abs(q)) + ' ' + std::string(texto::LitrosPorSegundo), "vazao",
                        CorTexto, false});
      if (alerta)
        rotulo.push_back({texto::Preenche(texto::Velocidade, {Valor(t.resultado->VEL)}),
                          "velocidade", CorAcimaVmax, true});
    }
    Rotulo(traco.meio + traco.lado * (AbaSeta + 4), traco.lado, rotulo);
    xml_.Fecha();
  }

  void No(const NoEsquema& no) {
    const Ponto p = tracado_.nos.at(no.numero);
    const bool fixo = no.numero == esquema_.NN;
    const bool menor = Determinada(no) && *no.PRESSAO == menorPressao_;
    std::string classe = "no";
    if (fixo)
      classe += " fixo";
    if (menor)
      classe += " menor-pressao";
    xml_.Abre("g");
    xml_.Atributo("id", "no-" + std::to_string(no.numero));
    xml_.Atributo("class", classe);
    std::string dica = texto::Preenche(texto::DicaNo, {std::to_string(no.numero)});
    if (Determinada(no))
      dica += ", " + texto::Preenche(texto::DicaPressao, {Valor(*no.PRESSAO)});
    xml_.ElementoTexto("title", dica);

    const std::string_view cor = menor ? CorMenorPressao : CorNo;
    if (fixo)
      Retangulo("simbolo", p - Ponto{LadoFixo / 2, LadoFixo / 2}, LadoFixo, LadoFixo, CorFixo, cor);
    else
      Circulo("simbolo", p, RaioNo, Branco, cor, menor ? 3 : 1.5);
    const std::string numero = std::to_string(no.numero);
    const double fonte = numero.size() > 2 ? 8 : 10;
    Texto("numero", p + Ponto{0, fonte * 0.36}, "middle", fonte, fixo ? Branco : CorTexto, true,
          numero);

    if (no.PRESSAO) {
      const std::string pressao = Determinada(no)
                                      ? Valor(*no.PRESSAO) + ' ' + std::string(texto::Metros)
                                      : std::string(texto::PressaoNaoCalculada);
      const Ponto lado = tracado_.ladoPressao.at(no.numero);
      // Clear of the square's corner as well as of the circle.
      const double afastamento = (fixo ? LadoFixo * std::numbers::sqrt2 / 2 : RaioNo) + 3;
      Rotulo(p + lado * afastamento, lado,
             {{pressao, "pressao", menor ? CorMenorPressao : CorPressao, menor}});
    }
    xml_.Fecha();
  }

  enum class Item { No, Fixo, Trecho, Sentido, AcimaVmax, MenorPressao };

  std::vector<std::pair<Item, std::string_view>> Legendas() const {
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
    std::size_t caracteres = 0;
    for (const auto& [item, descricao] : Legendas())
      caracteres = std::max(caracteres, Caracteres(descricao));
    return LarguraAmostra + 30 + static_cast<double>(caracteres) * LarguraCaractere;
  }

  void Legenda() {
    Grupo("legenda", [this] {
      const auto legendas = Legendas();
      const Ponto canto{20, topoLegenda_};
      Retangulo("moldura", canto, LarguraLegenda(),
                static_cast<double>(legendas.size()) * PassoLegenda + 10, Branco, CorTrecho);
      double y = canto.y + 5 + PassoLegenda / 2;
      for (const auto& [item, descricao] : legendas) {
        const Ponto esquerda{canto.x + 10, y};
        const Ponto direita = esquerda + Ponto{LarguraAmostra, 0};
        const Ponto meio = (esquerda + direita) / 2;
        const std::string linha = "M" + PontoSvg(esquerda) + " L" + PontoSvg(direita);
        switch (item) {
        case Item::No:
          Circulo("amostra", meio, RaioNo * 0.8, Branco, CorNo, 1.5);
          break;
        case Item::Fixo:
          Retangulo("amostra", meio - Ponto{LadoFixo / 3, LadoFixo / 3}, LadoFixo * 2 / 3,
                    LadoFixo * 2 / 3, CorFixo, CorNo);
          break;
        case Item::MenorPressao:
          Circulo("amostra", meio, RaioNo * 0.8, Branco, CorMenorPressao, 3);
          break;
        case Item::Trecho:
          Linha("amostra", linha, CorTrecho, 2);
          break;
        case Item::Sentido:
          Linha("amostra", linha, CorTrecho, 2);
          Seta("amostra", meio + Ponto{MeiaSeta, 0}, {1, 0}, CorTrecho);
          break;
        case Item::AcimaVmax:
          Linha("amostra", linha, CorAcimaVmax, 3.5);
          break;
        }
        Texto("amostra", direita + Ponto{14, 4}, "start", FonteRotulo, CorTexto, false, descricao);
        y += PassoLegenda;
      }
    });
  }

  const Esquema& esquema_;
  Tracado tracado_;
  EscritaXml xml_;
  double menorPressao_ = PressaoIndeterminada;
  double topoLegenda_ = 0;
  double largura_ = 0;
  double altura_ = 0;
};

} // namespace

std::string DesenhaSvg(const Esquema& esquema, const Disposicao& disposicao) {
  return Desenho(esquema, disposicao).Svg();
}

std::string EsquemaSvg(const Esquema& esquema) { return DesenhaSvg(esquema, DispoeNos(esquema)); }

bool GravaSvg(std::string_view svg, const std::filesystem::path& caminho) {
  return GravaBytes(caminho, svg);
}

} // namespace korva
