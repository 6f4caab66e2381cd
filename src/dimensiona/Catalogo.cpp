// The pipe catalogue's default and its CSV text, read and written with
// either field separator and its decimal separator.
#include "dimensiona/Catalogo.h"

#include "calc/Constantes.h"
#include "model/LinhasTexto.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

#include <algorithm>
#include <cmath>

namespace korva {
namespace {

constexpr std::string_view CampoDiametro = "diametro_mm";
constexpr std::string_view CampoCusto = "custo_m";

// The whole field as one number, with `decimal` as its decimal separator.
std::optional<double> LeCampo(std::string_view campo, char decimal) {
  std::string texto(SemBrancos(campo));
  if (decimal == ',')
    std::replace(texto.begin(), texto.end(), ',', '.');
  return NumeroDoTexto<double>(texto);
}

// The lines of a text, without their LF or CR LF.
LeituraCatalogo Erro(std::size_t linha, std::string_view modelo) {
  return {std::nullopt, texto::Preenche(modelo, {std::to_string(linha)})};
}

} // namespace

Catalogo CatalogoPadrao() {
  Catalogo catalogo;
  for (double dn : {50, 75, 100, 150, 200, 250, 300, 350, 400, 500, 600})
    catalogo.push_back(
        {dn, constante::CustoPorMetro * std::pow(dn / 1000, constante::ExpoenteCusto)});
  return catalogo;
}

std::string TextoCatalogo(const Catalogo& catalogo, char separadorCampos) {
  const std::string_view decimal = separadorCampos == ';' ? "," : ".";
  std::string texto;
  texto.append(CampoDiametro).push_back(separadorCampos);
  texto.append(CampoCusto).append("\r\n");
  for (const TuboComercial& tubo : catalogo) {
    texto.append(TextoNumeroSimples(tubo.diametro, decimal)).push_back(separadorCampos);
    texto.append(TextoNumeroSimples(tubo.custoPorMetro, decimal)).append("\r\n");
  }
  return texto;
}

// Two diameters whose texts are the same would be saved as one: the text
// keeps 15 significant digits.
std::string_view RecusaTubo(const Catalogo& anteriores, const TuboComercial& tubo) {
  if (tubo.diametro <= 0 || tubo.custoPorMetro <= 0)
    return texto::CatalogoNaoPositivo;
  if (tubo.diametro < MinDiametroMm || tubo.diametro > MaxDiametroMm ||
      tubo.custoPorMetro > MaxCustoPorMetro)
    return texto::CatalogoForaDosLimites;
  const std::string escrito = TextoNumeroSimples(tubo.diametro);
  for (const TuboComercial& outro : anteriores) {
    if (outro.diametro == tubo.diametro)
      return texto::CatalogoRepetido;
    if (TextoNumeroSimples(outro.diametro) == escrito)
      return texto::CatalogoIndistinto;
  }
  return {};
}

// The header names the separator: after "diametro_mm;custo_m" a decimal
// comma (or a point, which cannot be taken for anything else), after
// "diametro_mm,custo_m" a point. A spreadsheet's byte order mark
// before it and blank lines anywhere are passed over.
LeituraCatalogo LeCatalogo(std::string_view texto) {
  const std::vector<std::string_view> linhas = LinhasDoTexto(texto);
  std::size_t numero = 0;
  char separador = 0;
  Catalogo catalogo;
  for (std::string_view linha : linhas) {
    ++numero;
    if (SemBrancos(linha).empty())
      continue;
    if (separador == 0) {
      for (char candidato : {';', ','}) {
        const std::size_t meio = linha.find(candidato);
        if (meio != std::string_view::npos && SemBrancos(linha.substr(0, meio)) == CampoDiametro &&
            SemBrancos(linha.substr(meio + 1)) == CampoCusto)
          separador = candidato;
      }
      if (separador == 0)
        return Erro(numero, texto::CatalogoSemCabecalho);
      continue;
    }
    const std::size_t meio = linha.find(separador);
    if (meio == std::string_view::npos)
      return Erro(numero, texto::CatalogoLinhaIlegivel);
    const char decimal = separador == ';' ? ',' : '.';
    const std::optional<double> diametro = LeCampo(linha.substr(0, meio), decimal);
    const std::optional<double> custo = LeCampo(linha.substr(meio + 1), decimal);
    if (!diametro || !custo)
      return Erro(numero, texto::CatalogoLinhaIlegivel);
    const TuboComercial tubo{*diametro, *custo};
    if (const std::string_view recusa = RecusaTubo(catalogo, tubo); !recusa.empty())
      return Erro(numero, recusa);
    catalogo.push_back(tubo);
  }
  if (catalogo.empty())
    return {std::nullopt, std::string(texto::CatalogoVazio)};
  std::sort(catalogo.begin(), catalogo.end(),
            [](const TuboComercial& a, const TuboComercial& b) { return a.diametro < b.diametro; });
  return {std::move(catalogo), {}};
}

} // namespace korva
