// The XML writer: markup characters escaped where XML needs them, UTF-8 kept,
// and the layout of nested, empty and text-only elements.
#include "esquema/EscritaXml.h"

#include <gtest/gtest.h>

#include <string>

namespace korva {
namespace {

TEST(EscritaXml, EscapaAtributosETextos) {
  const struct {
    const char* bruto;
    const char* atributo;
    const char* texto;
  } casos[] = {
      {"a & b", "a &amp; b", "a &amp; b"},
      {"V > Vmax < 2", "V &gt; Vmax &lt; 2", "V &gt; Vmax &lt; 2"},
      {"\"x\" 'y'", "&quot;x&quot; 'y'", "&quot;x&quot; 'y'"},
      {"]]>", "]]&gt;", "]]&gt;"},
      {"a\tb\nc\rd", "a&#9;b&#10;c&#13;d", "a\tb\nc\rd"},
      {"nó 1 → nó 2, Pressão", "nó 1 → nó 2, Pressão", "nó 1 → nó 2, Pressão"},
      {"x\x01y\x1f", "xy", "xy"}, // control characters XML cannot hold
  };
  for (const auto& caso : casos) {
    EscritaXml xml;
    xml.Abre("e");
    xml.Atributo("v", caso.bruto);
    xml.Texto(caso.bruto);
    EXPECT_EQ(std::string("<?xml version=\"1.0\"?>\n<e v=\"") + caso.atributo + "\">" +
                  caso.texto + "</e>\n",
              std::move(xml).Termina())
        << caso.bruto;
  }
}

TEST(EscritaXml, RecuaQuatroEspacosPorNivel) {
  EscritaXml xml;
  xml.Abre("svg");
  xml.Atributo("a", "1");
  xml.ElementoTexto("title", "t");
  xml.Abre("g");
  xml.Vazio("rect");
  xml.Atributo("x", "0");
  xml.Vazio("polygon");
  xml.Atributo("points", "1,2");
  xml.Atributo("data-de", "3"); // still the polygon's
  xml.Abre("g");
  xml.ElementoTexto("text", "");
  xml.Fecha();
  xml.Abre("g");
  xml.Fecha();
  xml.Fecha();
  xml.Abre("g"); // left open: closed by Termina
  xml.Vazio("circle");
  EXPECT_EQ("<?xml version=\"1.0\"?>\n"
            "<svg a=\"1\">\n"
            "    <title>t</title>\n"
            "    <g>\n"
            "        <rect x=\"0\"/>\n"
            "        <polygon points=\"1,2\" data-de=\"3\"/>\n"
            "        <g>\n"
            "            <text></text>\n"
            "        </g>\n"
            "        <g/>\n"
            "    </g>\n"
            "    <g>\n"
            "        <circle/>\n"
            "    </g>\n"
            "</svg>\n",
            std::move(xml).Termina());
}

} // namespace
} // namespace korva
