// XML text written element by element, indented four spaces a level, with
// attribute values and character data escaped; the picture's SVG goes through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

// Texts are UTF-8 and pass through as they are, except for the markup
// characters, which become entities, and the control characters XML cannot
// hold, which are left out. An element starts on a line of its own unless
// text was written just before it; an element whose content is only text
// stays on one line, and one with no content at all is written "<nome/>".
class EscritaXml {
public:
  EscritaXml();

  // Attributes go to the element opened last, until anything else is written.
  void Abre(std::string_view nome);
  void Vazio(std::string_view nome); // an element with no content, closed by what comes next
  void Atributo(std::string_view nome, std::string_view valor);
  void Texto(std::string_view conteudo);
  void Fecha();
  // The element `nome` holding `conteudo` alone.
  void ElementoTexto(std::string_view nome, std::string_view conteudo);

  // Closes every open element and gives the whole text, ending in a newline.
  std::string Termina() &&;

private:
  void FechaMarca();

  std::string xml_;
  std::vector<std::string> abertos_;
  bool marcaAberta_ = false; // the start tag last written still takes attributes
  bool marcaVazia_ = false;  // ... and belongs to an element with no content
  bool depoisDeTexto_ = false;
};

} // namespace korva
