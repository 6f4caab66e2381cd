// The escaping follows XML 1.0: "&", "<", ">" and the quote always as
// entities; tabs and line breaks as character references inside attributes.
#include "esquema/EscritaXml.h"

namespace korva {
namespace {

constexpr std::string_view Recuo = "    ";

void Escapa(std::string& destino, std::string_view texto, bool atributo) {
  for (const char c : texto) {
    switch (c) {
    case '&':
      destino += "&amp;";
      break;
    case '<':
      destino += "&lt;";
      break;
    case '>':
      destino += "&gt;";
      break;
    case '"':
      destino += "&quot;";
      break;
    case '\t':
      destino += atributo ? "&#9;" : "\t";
      break;
    case '\n':
      destino += atributo ? "&#10;" : "\n";
      break;
    case '\r':
      destino += atributo ? "&#13;" : "\r";
      break;
    default:
      if (static_cast<unsigned char>(c) >= 0x20)
        destino += c;
    }
  }
}

} // namespace

EscritaXml::EscritaXml() : xml_("<?xml version=\"1.0\"?>") {}

void EscritaXml::FechaMarca() {
  if (!marcaAberta_)
    return;
  if (marcaVazia_) {
    xml_ += "/>";
    abertos_.pop_back();
  } else {
    xml_ += '>';
  }
  marcaAberta_ = marcaVazia_ = false;
}

void EscritaXml::Abre(std::string_view nome) {
  FechaMarca();
  if (!depoisDeTexto_) {
    xml_ += '\n';
    for (std::size_t nivel = 0; nivel < abertos_.size(); ++nivel)
      xml_ += Recuo;
  }
  depoisDeTexto_ = false;
  xml_ += '<';
  xml_ += nome;
  abertos_.emplace_back(nome);
  marcaAberta_ = true;
}

void EscritaXml::Vazio(std::string_view nome) {
  Abre(nome);
  marcaVazia_ = true;
}

void EscritaXml::Atributo(std::string_view nome, std::string_view valor) {
  xml_ += ' ';
  xml_ += nome;
  xml_ += "=\"";
  Escapa(xml_, valor, true);
  xml_ += '"';
}

void EscritaXml::Texto(std::string_view conteudo) {
  FechaMarca();
  Escapa(xml_, conteudo, false);
  depoisDeTexto_ = true;
}

void EscritaXml::Fecha() {
  if (marcaAberta_ && !marcaVazia_) {
    xml_ += "/>";
    abertos_.pop_back();
    marcaAberta_ = false;
    return;
  }
  FechaMarca();
  const std::string nome = std::move(abertos_.back());
  abertos_.pop_back();
  if (!depoisDeTexto_) {
    xml_ += '\n';
    for (std::size_t nivel = 0; nivel < abertos_.size(); ++nivel)
      xml_ += Recuo;
  }
  depoisDeTexto_ = false;
  xml_ += "</";
  xml_ += nome;
  xml_ += '>';
}

void EscritaXml::ElementoTexto(std::string_view nome, std::string_view conteudo) {
  Abre(nome);
  Texto(conteudo);
  Fecha();
}

std::string EscritaXml::Termina() && {
  if (marcaVazia_)
    FechaMarca();
  while (!abertos_.empty())
    Fecha();
  xml_ += '\n';
  return std::move(xml_);
}

} // namespace korva
