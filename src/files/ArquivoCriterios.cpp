// The criteria file read line by line with a strict number reading.
#include "files/ArquivoCriterios.h"

#include "model/LinhasTexto.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>

namespace korva {
namespace {

constexpr std::string_view ChavePressaoMinima = "pressao_minima";
constexpr std::string_view ChavePressaoEstaticaMaxima = "pressao_estatica_maxima";
constexpr std::string_view ChaveVelocidadeMaxima = "velocidade_maxima";
constexpr std::string_view ChaveVelocidadeMinima = "velocidade_minima";
constexpr std::string_view PalavraVmax = "vmax";

bool IgualSemCaixa(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto minuscula = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return minuscula(x) == minuscula(y);
  });
}

// The whole text as one finite number, with a point or a comma for the
// decimals, never both, and no sign but "-": "12,5" and "12.5" are 12.5,
// "1.000,5", "12 m" and "inf" are no number.
std::optional<double> LeLimite(std::string_view texto) {
  if (texto.empty() || std::count_if(texto.begin(), texto.end(),
                                     [](char c) { return c == '.' || c == ','; }) > 1)
    return std::nullopt;
  std::string ponto(texto);
  std::replace(ponto.begin(), ponto.end(), ',', '.');
  return NumeroDoTexto<double>(ponto);
}

// One line's value into `criterios`, or what is wrong with it.
std::optional<std::string> PoeValor(std::string_view chave, std::string_view valor,
                                    Criterios& criterios) {
  const std::string chaveTexto(chave);
  const std::string valorTexto(valor);
  if (chave == ChaveVelocidadeMaxima && IgualSemCaixa(valor, PalavraVmax)) {
    criterios.velocidadeMaxima.reset();
    return std::nullopt;
  }
  if (chave == ChaveVelocidadeMinima && valor.empty()) {
    criterios.velocidadeMinima.reset();
    return std::nullopt;
  }
  const std::optional<double> numero = LeLimite(valor);
  if (!numero)
    return chave == ChaveVelocidadeMaxima
               ? texto::Preenche(texto::CriteriosNemVmaxNemNumero, {valorTexto})
               : texto::Preenche(texto::CriteriosNaoNumero, {chaveTexto, valorTexto});
  if (*numero < 0)
    return texto::Preenche(texto::CriteriosNegativo, {chaveTexto, valorTexto});
  if (chave == ChavePressaoMinima)
    criterios.pressaoMinima = *numero;
  else if (chave == ChavePressaoEstaticaMaxima)
    criterios.pressaoEstaticaMaxima = *numero;
  else if (chave == ChaveVelocidadeMaxima)
    criterios.velocidadeMaxima = *numero;
  else
    criterios.velocidadeMinima = *numero;
  return std::nullopt;
}

bool ChaveConhecida(std::string_view chave) {
  constexpr std::array chaves{ChavePressaoMinima, ChavePressaoEstaticaMaxima,
                              ChaveVelocidadeMaxima, ChaveVelocidadeMinima};
  return std::find(chaves.begin(), chaves.end(), chave) != chaves.end();
}

} // namespace

std::string CaminhoCriterios(std::string_view caminhoProjeto) {
  std::filesystem::path caminho{std::string(caminhoProjeto)};
  caminho.replace_extension(".criterios.txt");
  return caminho.string();
}

std::string TextoCriterios(const Criterios& criterios) {
  const auto linha = [](std::string_view chave, const std::string& valor) {
    return std::string(chave) + '=' + valor + '\n';
  };
  return linha(ChavePressaoMinima, TextoNumeroSimples(criterios.pressaoMinima)) +
         linha(ChavePressaoEstaticaMaxima, TextoNumeroSimples(criterios.pressaoEstaticaMaxima)) +
         linha(ChaveVelocidadeMaxima, criterios.velocidadeMaxima
                                          ? TextoNumeroSimples(*criterios.velocidadeMaxima)
                                          : std::string(PalavraVmax)) +
         linha(ChaveVelocidadeMinima, criterios.velocidadeMinima
                                          ? TextoNumeroSimples(*criterios.velocidadeMinima)
                                          : std::string());
}

LeituraCriterios LeCriterios(std::string_view texto, const Criterios& base) {
  Criterios criterios = base;
  std::map<std::string, int, std::less<>> vistas; // key -> the line it was on
  int numero = 0;
  for (std::string_view linha : LinhasDoTexto(texto)) {
    ++numero;
    linha = SemBrancos(linha);
    if (linha.empty() || linha.starts_with('#'))
      continue;
    const auto falha = [numero](const std::string& motivo) {
      return LeituraCriterios{
          std::nullopt, texto::Preenche(texto::CriteriosLinha, {std::to_string(numero), motivo})};
    };
    const std::size_t igual = linha.find('=');
    if (igual == std::string_view::npos)
      return falha(std::string(texto::CriteriosSemIgual));
    const std::string_view chave = SemBrancos(linha.substr(0, igual));
    if (!ChaveConhecida(chave))
      return falha(texto::Preenche(texto::CriteriosChaveDesconhecida, {chave}));
    if (const auto vista = vistas.find(chave); vista != vistas.end())
      return falha(texto::Preenche(texto::CriteriosChaveRepetida,
                                   {chave, std::to_string(vista->second)}));
    vistas.emplace(std::string(chave), numero);
    if (std::optional<std::string> erro =
            PoeValor(chave, SemBrancos(linha.substr(igual + 1)), criterios))
      return falha(*erro);
  }
  return {criterios, {}};
}

} // namespace korva
