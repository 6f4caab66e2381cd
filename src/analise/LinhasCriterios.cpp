// The criteria's heading and one line per finding, numbers in the user's
// decimal separator.
#include "analise/LinhasCriterios.h"

#include "calc/Constantes.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

namespace korva {
namespace {

std::string Valor(double valor, std::string_view separador) {
  return FormataPadrao(valor, "0.00", separador);
}

std::string_view ModeloDoAchado(Criterio criterio) {
  switch (criterio) {
  case Criterio::PressaoMinima: return texto::ForaPressaoMinima;
  case Criterio::PressaoEstaticaMaxima: return texto::ForaPressaoEstaticaMaxima;
  case Criterio::VelocidadeMaxima: return texto::ForaVelocidadeMaxima;
  case Criterio::VelocidadeMinima: break;
  }
  return texto::ForaVelocidadeMinima;
}

std::string Cabecalho(const Criterios& criterios, std::string_view separador) {
  const std::string velocidade =
      criterios.velocidadeMaxima
          ? texto::Preenche(texto::CriterioVelocidadeMaxima,
                            {Valor(*criterios.velocidadeMaxima, separador)})
          : texto::Preenche(
                texto::CriterioVmax,
                {FormataPadrao(constante::VelocidadeLimiteBase, "0.0", separador),
                 FormataPadrao(constante::VelocidadeLimitePorDiametro, "0.0", separador)});
  const std::string minima =
      criterios.velocidadeMinima
          ? texto::Preenche(texto::CriterioVelocidadeMinima,
                            {Valor(*criterios.velocidadeMinima, separador)})
          : std::string();
  return texto::Preenche(texto::CriteriosCabecalho,
                         {Valor(criterios.pressaoMinima, separador),
                          Valor(criterios.pressaoEstaticaMaxima, separador), velocidade, minima});
}

} // namespace

std::vector<std::string> LinhasCriterios(const Criterios& criterios,
                                         const std::vector<ForaDoCriterio>& fora,
                                         std::string_view separador) {
  std::vector<std::string> linhas{Cabecalho(criterios, separador)};
  for (const ForaDoCriterio& achado : fora)
    linhas.push_back(texto::Preenche(ModeloDoAchado(achado.criterio),
                                     {std::to_string(achado.numero), Valor(achado.valor, separador),
                                      Valor(achado.limite, separador)}));
  if (fora.empty())
    linhas.emplace_back(texto::CriteriosAtendidos);
  return linhas;
}

} // namespace korva
