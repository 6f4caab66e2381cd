// What the tests read back from a picture's SVG: every element with its
// attributes and text, and each pipe's and node's group with what it holds.
#pragma once

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <utility>
#include <vector>

namespace korva::teste {

struct ElementoSvg {
  QString nome;
  QXmlStreamAttributes atributos;
  QString texto;

  QString Atributo(const QString& nome) const { return atributos.value(nome).toString(); }
  QStringList Classes() const {
    return Atributo(QStringLiteral("class")).split(u' ', Qt::SkipEmptyParts);
  }
};

struct GrupoSvg {
  ElementoSvg g;
  std::vector<ElementoSvg> filhos;

  std::vector<ElementoSvg> Todos(const QString& nome, const QString& classe) const {
    std::vector<ElementoSvg> achados;
    for (const ElementoSvg& e : filhos)
      if (e.nome == nome && e.Classes().contains(classe))
        achados.push_back(e);
    return achados;
  }
  // The texts of one class, in order.
  QStringList Textos(const QString& classe) const {
    QStringList textos;
    for (const ElementoSvg& e : Todos(QStringLiteral("text"), classe))
      textos << e.texto;
    return textos;
  }
};

struct LeituraSvg {
  QString erro; // empty when the text is well-formed XML
  std::vector<ElementoSvg> elementos;
  std::map<int, GrupoSvg> trechos; // by the number in id="trecho-N"
  std::map<int, GrupoSvg> nos;     // by the number in id="no-N"
};

inline LeituraSvg LeSvg(const QString& svg) {
  LeituraSvg leitura;
  QXmlStreamReader xml(svg);
  std::vector<ElementoSvg> abertos;
  GrupoSvg* grupo = nullptr;
  int profundidadeGrupo = 0;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
    case QXmlStreamReader::StartElement: {
      abertos.push_back({xml.name().toString(), xml.attributes(), QString()});
      const QString id = abertos.back().Atributo(QStringLiteral("id"));
      if (!grupo && abertos.back().nome == u"g") {
        for (auto [prefixo, mapa] : {std::pair{QStringLiteral("trecho-"), &leitura.trechos},
                                     std::pair{QStringLiteral("no-"), &leitura.nos}})
          if (id.startsWith(prefixo)) {
            grupo = &(*mapa)[id.mid(prefixo.size()).toInt()];
            grupo->g = abertos.back();
            profundidadeGrupo = static_cast<int>(abertos.size());
          }
      }
      break;
    }
    case QXmlStreamReader::Characters:
      if (!abertos.empty())
        abertos.back().texto += xml.text();
      break;
    case QXmlStreamReader::EndElement: {
      ElementoSvg e = abertos.back();
      abertos.pop_back();
      if (grupo && static_cast<int>(abertos.size()) < profundidadeGrupo)
        grupo = nullptr;
      else if (grupo)
        grupo->filhos.push_back(e);
      leitura.elementos.push_back(e);
      break;
    }
    default:
      break;
    }
  }
  if (xml.hasError())
    leitura.erro = xml.errorString();
  return leitura;
}

} // namespace korva::teste
