// Head-loss coefficients of the pipes under each law, computed once from
// the initial flow estimates.
#include "calc/Constantes.h"
#include "calc/Leitura.h"
#include "calc/Solucao.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

#include <cmath>
#include <string>

namespace korva {
namespace {

// 10.64·L / (C^1.85·D^4.87), or in EPANET's constants 10.667·L / (C^1.852·D^4.871).
double CoeficienteHazenWilliams(double L, double C, double D, bool epanet) {
  using namespace constante;
  const double fator = epanet ? HazenWilliamsEpanet : HazenWilliams;
  const double expoenteC = epanet ? ExpoenteVazaoHWEpanet : ExpoenteVazaoHW;
  const double expoenteD = epanet ? ExpoenteDiametroHWEpanet : ExpoenteDiametroHW;
  const double denominador = Finito(std::pow(C, expoenteC), "C^n inválido") *
                             Finito(std::pow(D, expoenteD), "D^m inválido");
  return Finito(fator * L / Finito(denominador, "C^n·D^m grande demais"),
                "coeficiente de Hazen-Williams inválido");
}

// Darcy-Weisbach with the Swamee-Jain friction factor at the initial flow Q
// (m³/s), E in mm. The Reynolds number takes the flow's magnitude: its sign
// is only the direction.
double CoeficienteUniversal(double L, double D, double Q, double E) {
  using namespace constante;
  const double reynolds = Finito(4 * std::abs(Q) / (Pi * D * Viscosidade), "Reynolds inválido");
  const double termo =
      Finito(SwameeJainReynolds / Finito(std::pow(reynolds, ExpoenteReynolds), "Re^0.9 inválido"),
             "5.74/Re^0.9 inválido");
  const double argumento =
      Finito(E / (SwameeJainRugosidade * D * 1000) + termo, "rugosidade relativa inválida");
  const double logaritmo = Finito(Log10DeE * std::log(argumento), "logaritmo inválido");
  const double base =
      Finito(FatorDarcy * L / Finito(Gravidade * std::pow(D, 5.0), "D^5 inválido"),
             "0.203·L/(9.806·D^5) inválido");
  return Finito(base / (logaritmo * logaritmo), "coeficiente universal inválido");
}

// The line naming pipe `i` whose coefficient failed, with the first value
// the law cannot take (a diameter, C or length not positive or not finite;
// under the universal formula a zero flow, which has no Reynolds number, or
// a negative roughness), or none when the values are all in range and only
// their combination overflowed.
std::string OndeFalhou(int i, const Trecho& trecho, Lei lei) {
  using texto::Preenche;
  const std::string numero = std::to_string(i);
  auto campo = [&](std::string_view nome, double valor) {
    return Preenche(texto::FalhaNoTrechoCampo, {numero, nome, TextoNumeroSimples(valor)});
  };
  auto positivo = [](double valor) { return valor > 0 && std::isfinite(valor); };
  const bool hazen = lei != Lei::Universal;
  if (const double D = trecho.D.numero(); !positivo(D))
    return campo(texto::Diametro, D);
  if (const double C = trecho.C.numero(); hazen && !positivo(C))
    return campo(texto::CoeficienteC, C);
  if (!hazen && trecho.Q == 0)
    return campo(texto::Vazao, 0);
  if (const double E = trecho.E.numero(); !hazen && !(E >= 0 && std::isfinite(E)))
    return campo(texto::Rugosidade, E);
  if (!positivo(trecho.L))
    return campo(texto::Comprimento, trecho.L);
  return Preenche(texto::FalhaNoTrecho, {numero});
}

} // namespace

void CalculaCoeficientes(Rede& rede, Lei lei) {
  const int nrs = NumeroInteiro(rede.dados.NRS);
  for (int i = 1; i <= nrs; ++i) {
    Trecho& trecho = rede.trechos[i];
    try {
      const double D = Numero(trecho.D);
      if (lei != Lei::Universal) {
        // How a Darcy-Weisbach network comes in: its own message, not the general one.
        if (Numero(trecho.C) == 0 && Numero(trecho.E) > 0)
          throw FalhaCalculo("C nulo num trecho com rugosidade",
                             FalhaCalculo::Tipo::CNuloComRugosidade);
        trecho.R = CoeficienteHazenWilliams(trecho.L, Numero(trecho.C), D,
                                            lei == Lei::HazenWilliamsEpanet);
        trecho.Q /= 1000;
      } else {
        trecho.Q /= 1000;
        trecho.R = CoeficienteUniversal(trecho.L, D, trecho.Q, Numero(trecho.E));
      }
    } catch (FalhaCalculo& falha) {
      falha.defineOnde(OndeFalhou(i, trecho, lei));
      throw;
    }
  }
}

} // namespace korva
