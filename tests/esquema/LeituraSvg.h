// What the tests read back from a picture's SVG: every element with its
// attributes and text, and each pipe's and node's group with what it holds.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace korva::teste {

using Textos = std::vector<std::string>;

// The number at the start of `texto`, whatever the locale; 0 if none.
inline double Numero(std::string_view texto) {
  double valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

inline int Inteiro(std::string_view texto) {
  int valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

// `texto` cut at every `separador`, empty pieces dropped.
inline Textos Divide(std::string_view texto, char separador) {
  Textos partes;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    const std::size_t fim = std::min(texto.find(separador, inicio), texto.size());
    if (fim > inicio)
      partes.emplace_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return partes;
}

struct ElementoSvg {
  std::string nome;
  std::map<std::string, std::string> atributos;
  std::string texto;

  std::string Atributo(const std::string& chave) const {
    const auto achado = atributos.find(chave);
    return achado == atributos.end() ? std::string() : achado->second;
  }
  std::set<std::string> Classes() const {
    const Textos classes = Divide(Atributo("class"), ' ');
    return {classes.begin(), classes.end()};
  }
};

struct GrupoSvg {
  ElementoSvg g;
  std::vector<ElementoSvg> filhos;

  std::vector<ElementoSvg> Todos(const std::string& nome, const std::string& classe) const {
    std::vector<ElementoSvg> achados;
    for (const ElementoSvg& e : filhos)
      if (e.nome == nome && e.Classes().contains(classe))
        achados.push_back(e);
    return achados;
  }
  // The texts of one class, in order.
  Textos TextosDe(const std::string& classe) const {
    Textos textos;
    for (const ElementoSvg& e : Todos("text", classe))
      textos.push_back(e.texto);
    return textos;
  }
};

struct LeituraSvg {
  std::string erro; // empty when the text is well-formed XML
  std::vector<ElementoSvg> elementos;
  std::map<int, GrupoSvg> trechos; // by the number in id="trecho-N"
  std::map<int, GrupoSvg> nos;     // by the number in id="no-N"
};

// A strict reader of the XML the picture is: one declaration, elements,
// attributes in double quotes, text and the five named entities. Anything
// else is an error.
class LeitorXml {
public:
  explicit LeitorXml(std::string_view xml) : xml_(xml) {}

  LeituraSvg Le() {
    LeituraSvg leitura;
    if (xml_.starts_with("<?xml")) {
      const std::size_t fim = xml_.find("?>");
      if (fim == std::string_view::npos)
        return Erro(leitura, "unterminated declaration");
      p_ = fim + 2;
    }
    std::vector<ElementoSvg> abertos;
    GrupoSvg* grupo = nullptr;
    std::size_t profundidadeGrupo = 0;
    bool raizFechada = false;
    while (p_ < xml_.size()) {
      if (xml_[p_] != '<') {
        const std::size_t fim = std::min(xml_.find('<', p_), xml_.size());
        std::string texto;
        if (!Decodifica(xml_.substr(p_, fim - p_), texto))
          return Erro(leitura, "bad entity");
        if (abertos.empty()) {
          if (texto.find_first_not_of(" \t\r\n") != std::string::npos)
            return Erro(leitura, "text outside the root");
        } else {
          abertos.back().texto += texto;
        }
        p_ = fim;
        continue;
      }
      if (xml_.substr(p_, 2) == "</") {
        p_ += 2;
        const std::string nome = Nome();
        if (abertos.empty() || abertos.back().nome != nome || !Consome('>'))
          return Erro(leitura, "mismatched end tag " + nome);
        ElementoSvg e = std::move(abertos.back());
        abertos.pop_back();
        if (grupo && abertos.size() < profundidadeGrupo)
          grupo = nullptr;
        else if (grupo)
          grupo->filhos.push_back(e);
        leitura.elementos.push_back(std::move(e));
        raizFechada = abertos.empty();
        continue;
      }
      ++p_;
      if (raizFechada)
        return Erro(leitura, "a second root");
      ElementoSvg e;
      e.nome = Nome();
      if (e.nome.empty())
        return Erro(leitura, "element without a name");
      bool vazio = false;
      for (;;) {
        Espacos();
        if (Consome('>'))
          break;
        if (xml_.substr(p_, 2) == "/>") {
          p_ += 2;
          vazio = true;
          break;
        }
        const std::string chave = Nome();
        std::string valor;
        if (chave.empty() || !Consome('=') || !Consome('"'))
          return Erro(leitura, "bad attribute in " + e.nome);
        const std::size_t fim = xml_.find('"', p_);
        if (fim == std::string_view::npos || !Decodifica(xml_.substr(p_, fim - p_), valor))
          return Erro(leitura, "bad attribute value in " + e.nome);
        p_ = fim + 1;
        if (!e.atributos.emplace(chave, valor).second)
          return Erro(leitura, "attribute " + chave + " twice");
      }
      abertos.push_back(e);
      const std::string id = e.Atributo("id");
      if (!grupo && e.nome == "g")
        for (auto [prefixo, mapa] : {std::pair{std::string_view("trecho-"), &leitura.trechos},
                                     std::pair{std::string_view("no-"), &leitura.nos}})
          if (id.starts_with(prefixo)) {
            grupo = &(*mapa)[Inteiro(std::string_view(id).substr(prefixo.size()))];
            grupo->g = e;
            profundidadeGrupo = abertos.size();
          }
      if (vazio) {
        abertos.pop_back();
        if (grupo)
          grupo->filhos.push_back(e);
        leitura.elementos.push_back(std::move(e));
        raizFechada = abertos.empty();
      }
    }
    if (!abertos.empty() || !raizFechada)
      return Erro(leitura, "unclosed elements");
    return leitura;
  }

private:
  static LeituraSvg& Erro(LeituraSvg& leitura, std::string motivo) {
    leitura.erro = std::move(motivo);
    return leitura;
  }

  static bool Decodifica(std::string_view bruto, std::string& texto) {
    static const std::pair<std::string_view, char> entidades[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (std::size_t i = 0; i < bruto.size();) {
      if (bruto[i] == '<')
        return false;
      if (bruto[i] != '&') {
        texto += bruto[i++];
        continue;
      }
      bool achou = false;
      for (const auto& [entidade, caractere] : entidades)
        if (bruto.substr(i).starts_with(entidade)) {
          texto += caractere;
          i += entidade.size();
          achou = true;
          break;
        }
      if (!achou)
        return false;
    }
    return true;
  }

  std::string Nome() {
    const std::size_t inicio = p_;
    while (p_ < xml_.size() && (std::isalnum(static_cast<unsigned char>(xml_[p_])) ||
                                xml_[p_] == '-' || xml_[p_] == '_' || xml_[p_] == ':'))
      ++p_;
    return std::string(xml_.substr(inicio, p_ - inicio));
  }

  void Espacos() {
    while (p_ < xml_.size() && std::string_view(" \t\r\n").find(xml_[p_]) != std::string_view::npos)
      ++p_;
  }

  bool Consome(char c) {
    if (p_ < xml_.size() && xml_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }

  std::string_view xml_;
  std::size_t p_ = 0;
};

inline LeituraSvg LeSvg(std::string_view svg) { return LeitorXml(svg).Le(); }

} // namespace korva::teste
